#pragma once

#include <QStringList>

#include <map>

namespace qav::test {

inline QString icf_line(const QString& frequency, QChar mode = u'0', QChar step = u'0',
                        const QString& tag = "FFFFFFFFFFFF")
{
    return "000010" + frequency + "00000000" + mode + "00" + step + tag;
}

/// A whole file whose data lines are empty channels, but for those given by their numbers.
inline QString icf_text(const std::map<int, QString>& data, int data_lines = 401)
{
    QStringList lines = {"21270001", "#My radio"};
    for (int i = 0; i < data_lines; ++i)
        lines << (data.contains(i) ? data.at(i) : icf_line("FFFFFFFF", u'F', u'F'));
    return lines.join("\r\n") + "\r\n";
}

} // namespace qav::test
