#pragma once

#include "AnswerMarks.h"
#include "Mistakes.h"
#include "TextFormat.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ExampleState;

// What a student's practice shows, counted line by line at each "Calcula" after they typed
// answers: each answered line right or wrong under its skill, and each mistake a wrong
// line's note named. It grows by counts only, and keeps the last attempts of each skill,
// so its size stays bounded however long the student practises.
enum class Skill {
    ReadingEnds, // the distance and time at the end of a stage
    VelocityAway, // a stage moving away from the origin
    VelocityAtRest, // a stage at rest
    VelocityBack, // the way back
    TotalDistance,
};
inline constexpr std::size_t skillCount = 5;
inline constexpr std::array<Skill, skillCount> allSkills = {Skill::ReadingEnds, Skill::VelocityAway,
    Skill::VelocityAtRest, Skill::VelocityBack, Skill::TotalDistance};
inline constexpr std::size_t mistakeCount = 12;

// The last attempts a skill keeps, for its share right and its level; a skill is mastered
// once its last `masteryRun` are right.
inline constexpr std::size_t keptAttempts = 10;
inline constexpr std::size_t masteryRun = 5;

struct SkillRecord {
    std::uint32_t right = 0;
    std::uint32_t wrong = 0;
    // The last attempts, oldest first: true for right.
    std::vector<bool> recent;
};

// A mistake's count, and where it was last made, so that its sentence can quote that
// example's numbers in whatever language the view is in.
struct MistakeRecord {
    std::uint32_t count = 0;
    Answer answer = Answer::TotalDistance;
    std::size_t line = 0;
    std::array<std::int16_t, 5> example{}; // t1, d1, t2, d2, t3
    bool atRest = false;
};

struct Progress {
    // The day the counting started, as the front end gave it (year-month-day).
    std::string since;
    std::array<SkillRecord, skillCount> skills{};
    std::array<MistakeRecord, mistakeCount> mistakes{};
};

// The skill an answer line of the example practises.
Skill skillOf(Answer answer, const ExampleState& example, std::size_t line);

// Counts the lines "Calcula" judged; true when there was any.
bool countJudgedLines(
    Progress& progress, const ExampleState& example, const std::vector<JudgedLine>& lines);

enum class Level { NotPractised, Starting, Almost, Mastered };

// Mastered after the last `masteryRun` attempts right; almost with at least half of the
// last attempts right; starting otherwise.
Level levelOf(const SkillRecord& skill);
// The last attempts that were right.
std::size_t recentRight(const SkillRecord& skill);

// The mistakes made, most often first (ties in the table's order), at most `count`.
std::vector<Mistake> mostMadeMistakes(const Progress& progress, std::size_t count);
// A mistake's sentence, with the numbers of the example where it was last made.
std::string lastMistakeSentence(
    const Progress& progress, Mistake mistake, const TextFormat& format);

// The skill's and the level's names, in the format's language.
std::string skillName(Skill skill, const TextFormat& format);
std::string levelName(Level level, const TextFormat& format);

// The progress as the store keeps it: plain text, its version on the first line.
std::string storedProgress(const Progress& progress);

// What a store's text gives: the progress, or why it cannot be read.
struct StoredProgressReading {
    enum class Problem { None, Unreadable, Newer };
    Problem problem = Problem::None;
    Progress progress;
};
StoredProgressReading readStoredProgress(std::string_view text);

// What "Mi progreso" shows, the same in both front ends: a row per skill with its counts,
// its last attempts and how many were right, their share in percent (none before any
// attempt) and its level; the three mistakes made most, each in its sentence; and the day
// the counting started.
struct ProgressRow {
    Skill skill = Skill::ReadingEnds;
    std::string name;
    std::uint32_t right = 0;
    std::uint32_t wrong = 0;
    std::size_t recentAttempts = 0;
    std::size_t recentRight = 0;
    std::optional<int> percent;
    Level level = Level::NotPractised;
    std::string levelName;
};
struct ProgressView {
    std::vector<ProgressRow> rows;
    std::vector<std::string> mostMade;
    std::string since;
};
inline constexpr std::size_t shownMistakes = 3;
ProgressView progressView(const Progress& progress, const TextFormat& format);

// The view's table as CSV (RFC 4180, CRLF line ends), in the format's language: a row per
// skill with its counts, its last attempts right, their share and its level.
std::string progressCsv(const Progress& progress, const TextFormat& format);
