#pragma once

#include <QString>

#include <ostream>

// Readable failures: gtest shows texts as texts, not their bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
