#include "studiostyle.h"

#include <QGroupBox>
#include <QImageReader>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

namespace {

const QString FramePicture = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
// Fusion's own figures for the frame: the room under a title, and the picture's
// corners, which are not stretched.
constexpr int TopMargin = 3;
constexpr QMargins FrameCorners(6, 6, 6, 6);

// Whether Fusion hands a titled box's frame the whole box: asked of Fusion itself
// once, so that no Qt version has to be named.
bool frameGivenWhole(const QStyle &fusion, const QFontMetrics &metrics)
{
    QStyleOptionGroupBox titled;
    titled.fontMetrics = metrics;
    titled.rect = QRect(0, 0, 100, 50);
    titled.text = QStringLiteral("A");
    titled.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    titled.textAlignment = Qt::AlignLeft;
    return fusion.subControlRect(QStyle::CC_GroupBox, &titled, QStyle::SC_GroupBoxFrame, nullptr).top() == 0;
}

} // namespace

StudioStyle::StudioStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void StudioStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    if (element != PE_FrameGroupBox)
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (m_groupBoxFrame.isNull()) {
        QImageReader reader(FramePicture, "png");
        reader.setAutoDetectImageFormat(false);
        m_groupBoxFrame = QPixmap::fromImage(reader.read());
    }
    qDrawBorderPixmap(painter, groupBoxFrame(*option, widget), FrameCorners, m_groupBoxFrame);
}

QRect StudioStyle::groupBoxFrame(const QStyleOption &option, const QWidget *widget) const
{
    if (!m_frameGivenWhole)
        m_frameGivenWhole = frameGivenWhole(*baseStyle(), option.fontMetrics);
    if (!*m_frameGivenWhole)
        return option.rect;
    // As Fusion leaves out the title: a box with neither title nor check box keeps
    // only the margin.
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    const bool bare = box && !box->isCheckable() && box->title().isEmpty();
    const int title = bare ? 0 : qMax(pixelMetric(PM_ExclusiveIndicatorHeight, &option, widget), option.fontMetrics.height());
    return option.rect.adjusted(0, title + TopMargin, 0, 0);
}
