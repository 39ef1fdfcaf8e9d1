/*
 * Turns the INI text of a simulated display folder into the settings a simconfig holds. parse
 * walks the text line by line, strips blanks and comments, and lets the current section decide
 * whether a key sets a folder-wide field or a fault of one display. The small converters check
 * each value and report success as a bool, which parse turns into one error message with the line
 * number. It stops at the first bad line, and what earlier lines set stays in the object.
 */
#include "simconfig.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace lumbra {

namespace {

std::string trimmed(const std::string &text)
{
    // Dropping "\r" as well lets files with CRLF line ends parse, since getline splits only at
    // "\n".
    const auto begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return {};
    const auto end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// Decimal, or hexadecimal after 0x; a leading 0 does not make it octal.
bool tonumber(const std::string &text, unsigned long long limit, unsigned long long &value)
{
    // A bare "0x" does not count as hexadecimal and then fails the digit check on its "x"; "010"
    // gives 10.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string digits = hex ? text.substr(2) : text;
    const auto isdigitof = [hex](unsigned char c) { return hex ? std::isxdigit(c) != 0 : std::isdigit(c) != 0; };
    // strtoull alone would accept leading blanks, a sign or trailing text, so "-1" and "12ab" are
    // turned away here.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isdigitof))
        return false;
    // strtoull reports overflow only through errno, which it never clears on success, so an old
    // value must be reset first.
    errno = 0;
    value = std::strtoull(digits.c_str(), nullptr, hex ? 16 : 10);
    return errno == 0 && value <= limit;
}

// A comment may follow a key, value or section after a blank, as in "init=0   ; default".
std::string withoutcomment(const std::string &line)
{
    // Starts at 1 because a marker needs a blank before it: "a;b" stays whole, "a ;b" becomes "a
    // ".
    for (std::size_t i = 1; i < line.size(); ++i) {
        if ((line[i] == ';' || line[i] == '#') && (line[i - 1] == ' ' || line[i - 1] == '\t'))
            return line.substr(0, i);
    }
    return line;
}

bool tocode(const std::string &text, lumbra_result &code)
{
    // The limit keeps the code within 32 bits; on a bad value the caller's code stays as it was.
    unsigned long long value = 0;
    if (!tonumber(text, 0xFFFFFFFFull, value))
        return false;
    code = lumbra_result(value);
    return true;
}

// The spelling is exact and lower case, so "True" or "on" is a bad value.
bool tobool(const std::string &text, bool &value)
{
    if (text == "true" || text == "yes" || text == "1") {
        value = true;
        return true;
    }
    if (text == "false" || text == "no" || text == "0") {
        value = false;
        return true;
    }
    return false;
}

} // namespace

bool simconfig::parse(const std::string &text, std::string &error)
{
    std::istringstream lines(text);
    std::string line;
    std::string section;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        line = trimmed(line);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        // The first character is neither blank nor a marker here, so the line cannot become empty
        // and line[0] and line.back() below stay valid.
        line = trimmed(withoutcomment(line));
        const auto fail = [&](const std::string &why) {
            error = "lumbra-sim.ini line " + std::to_string(number) + ": " + why;
            return false;
        };
        if (line[0] == '[') {
            // "[]" fails on its length, while "[ ]" passes here and fails once its name is trimmed
            // to nothing.
            if (line.back() != ']' || line.size() < 3)
                return fail("section name expected in [ ]");
            section = trimmed(line.substr(1, line.size() - 2));
            if (section.empty())
                return fail("section name expected in [ ]");
            if (section != "simulation")
                displays[section]; // a display section, even when it has no keys yet
            continue;
        }
        // Splits at the first "=", so a value may itself contain further ones.
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            return fail("key=value expected");
        const std::string key = trimmed(line.substr(0, equals));
        const std::string value = trimmed(line.substr(equals + 1));

        bool ok = false;
        // Keys before the first section header count as folder-wide, just like those under
        // [simulation].
        if (section.empty() || section == "simulation") {
            if (key == "init")
                ok = tocode(value, init);
            else if (key == "enumfirst")
                ok = tocode(value, enumfirst);
            else if (key == "persist")
                ok = tobool(value, persist);
            else
                return fail("unknown key '" + key + "'");
        } else {
            // A section that appears twice continues the same entry, and a repeated key overwrites
            // the earlier value.
            simfaults &faults = displays[section];
            if (key == "readfault") {
                ok = tocode(value, faults.readfault);
            } else if (key == "busfault") {
                ok = tocode(value, faults.busfault);
            } else if (key == "writeprotect") {
                ok = tobool(value, faults.writeprotect);
            } else if (key == "writefault") {
                ok = tocode(value, faults.writefault);
            } else if (key == "writefaultat") {
                unsigned long long offset = 0;
                // Accepts 0 to 255. The default of -1, meaning every page, cannot be written out
                // because a sign is no digit; it applies by leaving the key away.
                ok = tonumber(value, 255, offset);
                faults.writefaultat = int(offset);
            } else if (key == "ignorewrites") {
                ok = tobool(value, faults.ignorewrites);
            } else if (key == "segmentnack") {
                ok = tobool(value, faults.segmentnack);
            } else if (key == "connector") {
                // As the kernel names connectors: cardN-NAME, no path in it.
                ok = value.compare(0, 4, "card") == 0 && value.find('-') != std::string::npos
                     && std::all_of(value.begin(), value.end(),
                                    [](unsigned char c) { return std::isalnum(c) || c == '-'; });
                faults.connector = value;
            } else if (key == "system") {
                // A name in the folder, never a path out of it.
                ok = !value.empty() && value != "." && value != ".." && value.find('/') == std::string::npos;
                faults.system = value;
            } else {
                return fail("unknown key '" + key + "'");
            }
        }
        if (!ok)
            return fail("bad value '" + value + "' for " + key);
    }
    return true;
}

} // namespace lumbra
