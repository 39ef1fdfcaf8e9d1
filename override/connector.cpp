/*
 * Checks a connector name from left to right and splits it at the first dash after the card
 * number.
 */
#include "connector.h"

#include <cctype>

namespace velquinoverride {

namespace {

bool namecharacter(unsigned char c)
{
    // Callers must pass an unsigned char, since isalnum is undefined for negative values.
    return std::isalnum(c) || c == '-';
}

} // namespace

bool parseconnector(const std::string &text, connector &c, std::string &why)
{
    // Set before the checks so that every refusal below carries the message; success clears it.
    why = "'" + text + "' is no DRM connector name (cardN-NAME: letters, digits and dashes)";
    if (text.size() > 64 || text.compare(0, 4, "card") != 0)
        return false;
    std::size_t at = 4;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
        ++at;
    // Cards are numbered from 0 without leading zeros, as the kernel names them.
    const std::string card = text.substr(4, at - 4);
    // One to three digits: "card0-" and "card12-" pass this step, "card-" and "card01-" do not.
    if (card.empty() || card.size() > 3 || (card.size() > 1 && card[0] == '0'))
        return false;
    if (at >= text.size() || text[at] != '-')
        return false;
    const std::string name = text.substr(at + 1);
    if (name.empty() || name.front() == '-' || name.back() == '-')
        return false;
    for (const char ch : name) {
        if (!namecharacter(static_cast<unsigned char>(ch)))
            return false;
    }
    // Written only after the last check, so a refused text leaves c untouched. "card0-DVI-I-1"
    // gives card "0" and name "DVI-I-1"; later dashes stay in the name.
    c.folder = text;
    c.card = card;
    c.name = name;
    why.clear();
    return true;
}

} // namespace velquinoverride
