// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef LESSONPROGRAM_H
#define LESSONPROGRAM_H

#include <array>
#include <string_view>

// The first program on the lesson's chalkboard and what its console box shows. The test
// lesson_pascal compiles the program with Free Pascal and compares what it prints. The
// greeting has no diacritics: without {$codepage UTF8}, a Vietnamese Windows console shows
// Free Pascal's accented letters garbled, and the box must show what a pupil will see.
namespace LessonProgram {
inline constexpr std::array<std::u16string_view, 4> lines = {
    u"program ChaoBan;",
    u"begin",
    u"   writeln('Xin chao!');",
    u"end.",
};
inline constexpr std::u16string_view output = u"Xin chao!";
}

#endif
