#pragma once

#include <QString>

#include <concepts>
#include <cstdio>
#include <cstdlib>

namespace tavrin::fuzz {

[[noreturn]] inline void Fail(const char* property, const QString& detail)
{
    std::fprintf(stderr, "\nProperty broken: %s\n%s\n", property, qUtf8Printable(detail));
    std::abort();
}

// Stops the run when a property does not hold; libFuzzer then keeps the input
// that broke it. Unlike assert() it holds in every build type. The detail is
// worked out only for a failure, so the checks cost little per input.
inline void Check(bool holds, const char* property)
{
    if (!holds)
        Fail(property, {});
}

template <std::invocable Detail>
void Check(bool holds, const char* property, Detail detail)
{
    if (!holds)
        Fail(property, detail());
}

// A text with every character's code, for reports about invisible characters.
inline QString Codes(const QString& text)
{
    QString codes;
    for (const QChar character : text)
        codes += QString::number(character.unicode()) + u' ';
    return u'"' + text + QStringLiteral("\" [ ") + codes + u']';
}

} // namespace tavrin::fuzz
