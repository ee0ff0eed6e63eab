/*
 * Returns the label text after its first '!' as the part's own package, or nothing without a '!'.
 */
#include "schemora/core/part_package.h"

std::optional<std::string_view> UserPackageOf(const DrawObject& part)
{
    const std::string_view label = part.text ? std::string_view(part.text) : std::string_view();
    const size_t bang = label.find('!');
    if (bang == std::string_view::npos)
        return std::nullopt;
    return label.substr(bang + 1);
}
