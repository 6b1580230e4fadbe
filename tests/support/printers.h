#pragma once

#include <QStringList>

#include <gmock/gmock.h>

#include <ostream>

// Lets failed expectations show Qt's texts.

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

inline void PrintTo(const QString& text, std::ostream* out)
{
    PrintTo(text.toUtf8(), out);
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

/// Matches a QString or QByteArray that contains the text.
MATCHER_P(HasText, text, "")
{
    return arg.contains(text);
}
