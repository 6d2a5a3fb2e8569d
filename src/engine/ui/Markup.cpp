/*
 * Cuts a text into runs, keeping the open colours on a stack whose bottom entry stands for no
 * colour. The runs are views into the given text, which must outlive them.
 */
#include "engine/ui/Markup.h"

namespace Engine {

std::vector<TextRun> ParseMarkup(std::string_view text) {
    constexpr std::string_view Opening = "<color=";
    constexpr std::string_view Closing = "</color";
    std::vector<TextRun> runs;
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::size_t runStart = 0;
    for (std::size_t start = text.find('<'); start != text.npos; start = text.find('<', start + 1)) {
        const std::size_t end = text.find('>', start);
        if (end == text.npos) {
            break;
        }
        const std::string_view tag = text.substr(start, end - start);
        const auto color = tag.starts_with(Opening) ? Color::FromHex(tag.substr(Opening.size())) : std::nullopt;
        if (!color && tag != Closing) {
            // The search resumes one character on, so a stray opening bracket cannot swallow a
            // real tag behind it.
            continue;
        }
        runs.push_back({text.substr(runStart, start - runStart), colors.back()});
        runStart = end + 1;
        if (color) {
            colors.push_back(color);
        } else if (colors.size() > 1) {
            // The bottom entry stays, so that back() remains valid after a surplus closing tag.
            colors.pop_back();
        }
    }
    runs.push_back({text.substr(runStart), colors.back()});
    return runs;
}

} // namespace Engine
