#include "Progress.h"

#include "ExampleState.h"
#include "MistakeNotes.h"
#include "Placeholders.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view storeHeading = "distancia-tiempo progreso ";
constexpr int storeVersion = 1;
// Far more than any store this program writes: anything longer is not one of its stores.
constexpr std::size_t largestStore = 64 * 1024;
// Room for the longest store written: every count at its largest.
constexpr std::size_t largestStoreWritten = 1024;
// The largest time and distance a kept example may have, for a sentence to quote.
constexpr int largestExampleValue = 1000;

constexpr std::string_view skillNames[] = {
    // TRANSLATORS: a skill in the student's progress.
    translatable("Leer los extremos de cada tramo"),
    // TRANSLATORS: a skill in the student's progress.
    translatable("Velocidad al alejarse"),
    // TRANSLATORS: a skill in the student's progress.
    translatable("Velocidad parado"),
    // TRANSLATORS: a skill in the student's progress.
    translatable("Velocidad de vuelta"),
    // TRANSLATORS: a skill in the student's progress.
    translatable("Distancia total"),
};

constexpr std::string_view levelNames[] = {
    // TRANSLATORS: a skill's level in the student's progress: no attempt yet.
    translatable("sin practicar"),
    // TRANSLATORS: a skill's level in the student's progress.
    translatable("empezando"),
    // TRANSLATORS: a skill's level in the student's progress: at least half right lately.
    translatable("casi"),
    // TRANSLATORS: a skill's level in the student's progress: the last five right.
    translatable("dominado"),
};

// TRANSLATORS: the headings of the progress's CSV file, comma-separated.
constexpr std::string_view csvHeadings
    = translatable("Habilidad,Bien,Mal,Últimos intentos,Últimos bien,Porcentaje,Nivel");

std::string csvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// The whole of `text` as a number no larger than `largest`, or none.
std::optional<std::uint32_t> number(std::string_view text, std::uint32_t largest)
{
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > largest)
        return std::nullopt;
    return value;
}

std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> found;
    std::size_t start = 0;
    while (start <= line.size()) {
        const std::size_t space = std::min(line.find(' ', start), line.size());
        found.push_back(line.substr(start, space - start));
        start = space + 1;
    }
    return found;
}

// Year-month-day, as the front ends give it, or nothing.
bool isDay(std::string_view text)
{
    constexpr std::string_view pattern = "0000-00-00";
    if (text.empty())
        return true;
    if (text.size() != pattern.size())
        return false;
    for (std::size_t at = 0; at < text.size(); ++at)
        if ((pattern[at] == '-') != (text[at] == '-')
            || (text[at] != '-' && (text[at] < '0' || text[at] > '9')))
            return false;
    return true;
}

bool readSkill(const std::vector<std::string_view>& fields, Progress& progress)
{
    const auto index = number(fields[1], skillCount - 1);
    const auto right = number(fields[2], UINT32_MAX);
    const auto wrong = number(fields[3], UINT32_MAX);
    std::string_view recent;
    if (fields.size() == 5)
        recent = fields[4];
    if (!index || !right || !wrong || recent.size() > keptAttempts
        || recent.find_first_not_of("01") != std::string_view::npos)
        return false;
    SkillRecord& skill = progress.skills[*index];
    skill.right = *right;
    skill.wrong = *wrong;
    for (const char attempt : recent)
        skill.recent.push_back(attempt == '1');
    return true;
}

bool readMistake(const std::vector<std::string_view>& fields, Progress& progress)
{
    const auto index = number(fields[1], mistakeCount - 1);
    const auto count = number(fields[2], UINT32_MAX);
    const auto answer = number(fields[3], allAnswers.size() - 1);
    const auto line = number(fields[4], 2);
    const auto atRest = number(fields[10], 1);
    if (!index || !count || !answer || !line || !atRest)
        return false;
    MistakeRecord& mistake = progress.mistakes[*index];
    mistake.count = *count;
    mistake.answer = static_cast<Answer>(*answer);
    mistake.line = *line;
    mistake.atRest = *atRest == 1;
    for (std::size_t field = 0; field < mistake.example.size(); ++field) {
        const auto value = number(fields[5 + field], largestExampleValue);
        if (!value)
            return false;
        mistake.example[field] = static_cast<std::int16_t>(*value);
    }
    // The times in order, so that every stage lasts: a sentence divides by its duration.
    const auto& [t1, d1, t2, d2, t3] = mistake.example;
    return 0 < t1 && t1 < t2 && t2 < t3;
}

} // namespace

Skill skillOf(Answer answer, const ExampleState& example, std::size_t line)
{
    switch (answer) {
    case Answer::TotalDistance:
        return Skill::TotalDistance;
    case Answer::DistancesAndTimes:
        return Skill::ReadingEnds;
    default:
        if (line == 2)
            return Skill::VelocityBack;
        if (line == 1 && isRestExample(example))
            return Skill::VelocityAtRest;
        return Skill::VelocityAway;
    }
}

bool countJudgedLines(
    Progress& progress, const ExampleState& example, const std::vector<JudgedLine>& lines)
{
    for (const JudgedLine& judged : lines) {
        SkillRecord& skill
            = progress
                  .skills[static_cast<std::size_t>(skillOf(judged.answer, example, judged.line))];
        ++(judged.right ? skill.right : skill.wrong);
        skill.recent.push_back(judged.right);
        if (skill.recent.size() > keptAttempts)
            skill.recent.erase(skill.recent.begin());
        for (const Mistake mistake : judged.mistakes) {
            MistakeRecord& record = progress.mistakes[static_cast<std::size_t>(mistake)];
            ++record.count;
            record.answer = judged.answer;
            record.line = judged.line;
            record.example = {example.t1, example.d1, example.t2, example.d2, example.t3};
            record.atRest = isRestExample(example);
        }
    }
    return !lines.empty();
}

std::size_t recentRight(const SkillRecord& skill)
{
    return static_cast<std::size_t>(std::count(skill.recent.begin(), skill.recent.end(), true));
}

Level levelOf(const SkillRecord& skill)
{
    if (skill.recent.empty())
        return Level::NotPractised;
    const bool lastRunRight = skill.recent.size() >= masteryRun
        && std::all_of(
            skill.recent.end() - masteryRun, skill.recent.end(), [](bool right) { return right; });
    if (lastRunRight)
        return Level::Mastered;
    if (2 * recentRight(skill) >= skill.recent.size())
        return Level::Almost;
    return Level::Starting;
}

std::vector<Mistake> mostMadeMistakes(const Progress& progress, std::size_t count)
{
    std::vector<Mistake> made;
    for (std::size_t index = 0; index < mistakeCount; ++index)
        if (progress.mistakes[index].count > 0)
            made.push_back(static_cast<Mistake>(index));
    std::stable_sort(made.begin(), made.end(), [&](Mistake a, Mistake b) {
        return progress.mistakes[static_cast<std::size_t>(a)].count
            > progress.mistakes[static_cast<std::size_t>(b)].count;
    });
    made.resize(std::min(made.size(), count));
    return made;
}

std::string lastMistakeSentence(const Progress& progress, Mistake mistake, const TextFormat& format)
{
    const MistakeRecord& record = progress.mistakes[static_cast<std::size_t>(mistake)];
    ExampleState example;
    loadDrawingConstants(example);
    example.t1 = record.example[0];
    example.d1 = record.example[1];
    example.t2 = record.example[2];
    example.d2 = record.example[3];
    example.t3 = record.example[4];
    // Every third example is at rest; any example not at rest will do for the others.
    example.exampleCount = record.atRest ? 3.0f : 1.0f;
    return mistakeSentence(record.answer, example, record.line, mistake, format);
}

std::string skillName(Skill skill, const TextFormat& format)
{
    return format.text(skillNames[static_cast<std::size_t>(skill)]);
}

std::string levelName(Level level, const TextFormat& format)
{
    return format.text(levelNames[static_cast<std::size_t>(level)]);
}

// Written on every counting "Calcula", so built by appending, without a stream's locale.
std::string storedProgress(const Progress& progress)
{
    std::string out;
    out.reserve(largestStoreWritten);
    const auto field = [&out](std::uint64_t value) {
        out += ' ';
        out += std::to_string(value);
    };
    out += storeHeading;
    out += std::to_string(storeVersion);
    out += "\ndesde ";
    out += progress.since;
    for (std::size_t index = 0; index < skillCount; ++index) {
        const SkillRecord& skill = progress.skills[index];
        out += "\nhabilidad";
        field(index);
        field(skill.right);
        field(skill.wrong);
        out += ' ';
        for (const bool right : skill.recent)
            out += right ? '1' : '0';
    }
    for (std::size_t index = 0; index < mistakeCount; ++index) {
        const MistakeRecord& mistake = progress.mistakes[index];
        if (mistake.count == 0)
            continue;
        out += "\nerror";
        field(index);
        field(mistake.count);
        field(static_cast<std::uint64_t>(mistake.answer));
        field(mistake.line);
        for (const std::int16_t value : mistake.example)
            field(static_cast<std::uint64_t>(value));
        field(mistake.atRest);
    }
    out += '\n';
    return out;
}

StoredProgressReading readStoredProgress(std::string_view text)
{
    using Problem = StoredProgressReading::Problem;
    StoredProgressReading reading;
    const std::size_t firstEnd = text.find('\n');
    if (text.size() > largestStore || !text.starts_with(storeHeading)
        || firstEnd == std::string_view::npos) {
        reading.problem = Problem::Unreadable;
        return reading;
    }
    const auto version
        = number(text.substr(storeHeading.size(), firstEnd - storeHeading.size()), UINT32_MAX);
    if (!version || *version == 0) {
        reading.problem = Problem::Unreadable;
        return reading;
    }
    if (*version > storeVersion) {
        reading.problem = Problem::Newer;
        return reading;
    }
    bool readable = true;
    for (std::size_t start = firstEnd + 1; readable && start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::vector<std::string_view> fields = words(text.substr(start, end - start));
        start = end + 1;
        if (fields[0] == "desde" && fields.size() == 2 && isDay(fields[1]))
            reading.progress.since = fields[1];
        else if (fields[0] == "habilidad" && (fields.size() == 4 || fields.size() == 5))
            readable = readSkill(fields, reading.progress);
        else if (fields[0] == "error" && fields.size() == 11)
            readable = readMistake(fields, reading.progress);
        else
            readable = false;
    }
    if (!readable)
        reading = {Problem::Unreadable, {}};
    return reading;
}

ProgressView progressView(const Progress& progress, const TextFormat& format)
{
    ProgressView view;
    for (const Skill skill : allSkills) {
        const SkillRecord& record = progress.skills[static_cast<std::size_t>(skill)];
        ProgressRow row;
        row.skill = skill;
        row.name = skillName(skill, format);
        row.right = record.right;
        row.wrong = record.wrong;
        row.recentAttempts = record.recent.size();
        row.recentRight = recentRight(record);
        // Rounded half up, in whole numbers.
        if (row.recentAttempts > 0)
            row.percent = static_cast<int>(
                (200 * row.recentRight + row.recentAttempts) / (2 * row.recentAttempts));
        row.level = levelOf(record);
        row.levelName = levelName(row.level, format);
        view.rows.push_back(std::move(row));
    }
    for (const Mistake mistake : mostMadeMistakes(progress, shownMistakes))
        view.mostMade.push_back(lastMistakeSentence(progress, mistake, format));
    view.since = progress.since;
    return view;
}

std::string progressCsv(const Progress& progress, const TextFormat& format)
{
    std::string csv = format.text(csvHeadings) + "\r\n";
    for (const ProgressRow& row : progressView(progress, format).rows) {
        std::string percent;
        if (row.percent)
            percent = std::to_string(*row.percent);
        csv += csvField(row.name) + ',' + std::to_string(row.right) + ','
            + std::to_string(row.wrong) + ',' + std::to_string(row.recentAttempts) + ','
            + std::to_string(row.recentRight) + ',' + percent + ',' + csvField(row.levelName)
            + "\r\n";
    }
    return csv;
}
