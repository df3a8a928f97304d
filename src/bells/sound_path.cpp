/*
 * Converts a sound file's path to its text form and back, one part at a time. soundPathText reads
 * non-UTF-8 parts as GB18030, and soundFile prefers each part's UTF-8 bytes when turning text back
 * into a path.
 */
#include "bells/sound_path.h"

#include "settings/gb18030.h"

#include <system_error>

namespace qc {

std::string soundPathText(const std::filesystem::path& file) {
    std::filesystem::path text;
    for (const std::filesystem::path& part : file)
        text /= isUtf8(part.native()) ? part.native() : gbToUtf8(part.native());
    return text.native();
}

std::filesystem::path soundFile(std::string_view text) {
    std::filesystem::path reached;
    for (const std::filesystem::path& part : std::filesystem::path(text)) {
        std::filesystem::path asText = reached / part;
        const std::filesystem::path asGb = reached / utf8ToGb(part.native());
        std::error_code error;
        // The GB18030 spelling is used only when it differs, the UTF-8 spelling is absent and the
        // GB18030 one exists.
        const bool onlyGb =
            asGb != asText && !std::filesystem::exists(asText, error) && std::filesystem::exists(asGb, error);
        reached = onlyGb ? asGb : std::move(asText);
    }
    return reached;
}

} // namespace qc
