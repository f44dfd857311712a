/*
 * Loads Qt's Russian qtbase catalogue and, above it, a translator that answers only the OK button
 * texts with Cyrillic spellings.
 */
#include "dialogtexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>


namespace DialogTexts {
namespace {

struct Override {
    const char *context;
    const char *source;
    const char16_t *text;
};

// The contexts are the platform themes that name the standard buttons.
constexpr Override Overrides[] = {
    {"QPlatformTheme", "OK", u"ОК"},
    {"QGnomeTheme", "&OK", u"&ОК"},
};

class CyrillicOk : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        for (const Override &o : Overrides) {
            // Only an exact match of both context and source is answered. The null string returned
            // for anything else lets Qt ask the next translator, here qtbase_ru.
            if (qstrcmp(context, o.context) == 0 && qstrcmp(source, o.source) == 0)
                return QString::fromUtf16(o.text);
        }
        return {};
    }
};

} // namespace

bool install(QCoreApplication &app)
{
    auto *qt = new QTranslator(&app);
    if (!qt->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Without the catalogue the override is not installed either, so OK stays Latin along with
        // the rest.
        delete qt;
        return false;
    }
    QCoreApplication::installTranslator(qt);
    // Installed last, so asked first.
    QCoreApplication::installTranslator(new CyrillicOk(&app));
    return true;
}

} // namespace DialogTexts
