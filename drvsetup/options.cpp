/*
 * Turns the command line into an options value in two steps. splitwords flattens the arguments
 * into one bounded list of words, and parseoptions applies these from left to right to the
 * defaults of the struct, so contrary words need no conflict check.
 */
#include "options.h"

#include <cstddef>

namespace drvsetup {

const char usage[] =
    "Usage: drvsetup [-i | -u] [-fyes | -fno] [-ryes | -rno]\n"
    "\n"
    "Installs (-i, the default) or removes (-u) what Velquin needs to reach\n"
    "displays as an ordinary user: the display-access library, the i2c-dev\n"
    "module list and the udev rule for the group i2c, taken from the folder\n"
    "drvsetup lies in. Run it as root.\n"
    "\n"
    "  -i             install (the default)\n"
    "  -u             uninstall\n"
    "  -fyes, -fno    copy (or delete) the three files, or leave them alone\n"
    "  -ryes, -rno    run ldconfig, groupadd and udevadm, or not\n"
    "  -h, --help     show this text and change nothing\n"
    "\n"
    "Not for the Debian package, which sets up display access itself.\n";

namespace {

// Counts words over all arguments together, unknown ones included: with eleven words the last is
// never seen.
constexpr std::size_t wordlimit = 10;

std::string lowercase(std::string word)
{
    // ASCII only: the options are ASCII and the locale must not change their meaning.
    for (char &c : word) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return word;
}

std::vector<std::string> splitwords(const std::vector<std::string> &arguments)
{
    std::vector<std::string> words;
    for (const std::string &argument : arguments) {
        std::size_t pos = 0;
        while (words.size() < wordlimit) {
            const std::size_t start = argument.find_first_not_of(' ', pos);
            if (start == std::string::npos)
                break;
            const std::size_t end = argument.find(' ', start);
            // For "-u -fno" the first round has start 0 and end 2 and stores "-u"; the second has
            // start 3 and no further blank, so the rest, "-fno", is the last word.
            words.push_back(argument.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos)
                break;
            // Left on the blank itself: the next search skips it with any blanks that follow, so
            // no empty word arises.
            pos = end;
        }
        if (words.size() >= wordlimit)
            break;
    }
    return words;
}

}

options parseoptions(const std::vector<std::string> &arguments)
{
    options chosen;
    // No word sets help back to false, which is why it outlasts whatever follows it.
    for (const std::string &word : splitwords(arguments)) {
        const std::string option = lowercase(word);
        if (option == "-i")
            chosen.uninstall = false;
        else if (option == "-u")
            chosen.uninstall = true;
        else if (option == "-fyes")
            chosen.files = true;
        else if (option == "-fno")
            chosen.files = false;
        else if (option == "-ryes")
            chosen.registration = true;
        else if (option == "-rno")
            chosen.registration = false;
        else if (option == "-h" || option == "--help")
            chosen.help = true;
    }
    return chosen;
}

}
