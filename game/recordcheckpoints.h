#pragma once

#include <QtGlobal>

#include <vector>

// Where every k-th usable record of a base starts. The number of marks is fixed: when
// they are full, every other one goes and k doubles, so a base of any size costs the
// same memory, and fetching a record reads at most about 2N/Capacity records from the
// nearest mark before it instead of the whole base again.
class RecordCheckpoints
{
public:
    static constexpr int Capacity = 1024;

    struct Mark {
        qint64 index = 0;  // of the usable record starting here, from 0
        qint64 offset = 0; // of its first byte in the file
    };

    // Called for every usable record, in order.
    void add(qint64 index, qint64 offset)
    {
        // The step is a power of two.
        if ((index & (m_step - 1)) != 0)
            return;
        if (int(m_marks.size()) == Capacity) {
            thin();
            if ((index & (m_step - 1)) != 0)
                return;
        }
        m_marks.push_back({index, offset});
    }

    // The last mark at or before the usable record with this index.
    Mark before(qint64 index) const
    {
        Mark found;
        for (const Mark &mark : m_marks) {
            if (mark.index > index)
                break;
            found = mark;
        }
        return found;
    }

    qint64 step() const { return m_step; }

private:
    void thin()
    {
        std::vector<Mark> kept;
        kept.reserve(Capacity);
        for (size_t i = 0; i < m_marks.size(); i += 2)
            kept.push_back(m_marks[i]);
        m_marks.swap(kept);
        m_step *= 2;
    }

    std::vector<Mark> m_marks;
    qint64 m_step = 1;
};
