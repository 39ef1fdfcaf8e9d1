/*
 * Puts an EDID in force for a DRM connector, or withdraws it, through kernel attributes, a
 * firmware file, a GRUB drop-in and an initramfs hook. runoverride checks its input and hands over
 * to a session, whose methods print their steps and pass success back. The names in the firmware
 * folder are the record of what is installed: ourconnectors reads them back and bootargument
 * builds the kernel argument from them. So a firmware file has to be written or removed before
 * bootsetting runs, and the run-time parameter set before detect makes the kernel probe again.
 */
#include "overrides.h"

#include "connector.h"
#include "edidcheck.h"

#include <algorithm>
#include <sstream>

namespace velquinoverride {

namespace {

// Prefix and suffix are also how installed files and entries are recognised later, so changing
// them would orphan what is already in place. hookscript spells the same pattern out on its own
// and has to change with them.
constexpr const char *fileprefix = "velquin-";
constexpr const char *filesuffix = ".bin";

// The folder, not the bare name, goes into the file name, so the same connector name on two cards
// gives two files: card1-DP-1 becomes velquin-card1-DP-1.bin.
std::string firmwarename(const connector &c)
{
    return fileprefix + c.folder + filesuffix;
}

// The entry of drm.edid_firmware for our file: the kernel looks the file up
// below its firmware folders, and matches connectors by name without card.
std::string firmwareentry(const connector &c)
{
    // For the folder card1-DP-1 with the name DP-1 this gives "DP-1:edid/velquin-card1-DP-1.bin".
    return c.name + ":edid/" + firmwarename(c);
}

// Empty parts are dropped, so "", "," and "a,,b" give none, none and two entries. parameter()
// counts on this when it reads back the lone comma it writes for an empty list.
std::vector<std::string> split(const std::string &text)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, ','))
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

std::string join(const std::vector<std::string> &parts)
{
    std::string text;
    for (const std::string &part : parts)
        text += (text.empty() ? "" : ",") + part;
    return text;
}

// Attributes read from the kernel end in a newline, which would otherwise stick to the last entry
// and make it compare unequal to the same entry built here.
std::string trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// The connector an entry of drm.edid_firmware names ("" for an entry without
// one, which the kernel takes for every connector no other entry names).
std::string entryname(const std::string &entry)
{
    const std::size_t colon = entry.find(':');
    return colon == std::string::npos ? std::string() : entry.substr(0, colon);
}

// Compares whole names, unlike the kernel's match by beginning: DP-1 is not found in a list that
// holds only DP-10. An empty name finds the entries without a connector.
bool names(const std::vector<std::string> &entries, const std::string &name)
{
    return std::any_of(entries.begin(), entries.end(),
                       [&](const std::string &entry) { return entryname(entry) == name; });
}

// An entry for one of our files: ours to replace and to remove.
bool isours(const std::string &entry)
{
    const std::size_t colon = entry.find(':');
    const std::string file = colon == std::string::npos ? entry : entry.substr(colon + 1);
    const std::string start = std::string("edid/") + fileprefix;
    const std::string end = filesuffix;
    // The size test comes first, so prefix and suffix cannot overlap and something must stand
    // between them: "edid/velquin-" has 13 characters and ".bin" 4, so the 17 of
    // "edid/velquin-.bin" are not enough.
    return file.size() > start.size() + end.size() && file.compare(0, start.size(), start) == 0
           && file.compare(file.size() - end.size(), end.size(), end) == 0;
}

// The value a shell file of plain assignments, as /etc/default/grub is,
// gives name last: NAME="...", NAME='...' or NAME=word.
std::string assigned(const std::string &text, const std::string &name)
{
    std::istringstream lines(text);
    std::string line, value;
    // Later assignments overwrite earlier ones, as they would in the shell. A name that is never
    // assigned gives an empty string.
    while (std::getline(lines, line)) {
        const std::size_t start = line.find_first_not_of(" \t");
        // Comparing the "=" too keeps GRUB_CMDLINE_LINUX from matching a line that sets
        // GRUB_CMDLINE_LINUX_DEFAULT. A commented-out line fails here as well, since its first
        // character is "#".
        if (start == std::string::npos || line.compare(start, name.size() + 1, name + "=") != 0)
            continue;
        const std::string rest = line.substr(start + name.size() + 1);
        if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
            const std::size_t end = rest.find(rest.front(), 1);
            // The text starts after the opening quote, so its length is end - 1: in "quiet splash"
            // with its quotes the closing one is at 13, which leaves 12 characters. Without a
            // closing quote the rest of the line is taken.
            value = rest.substr(1, end == std::string::npos ? std::string::npos : end - 1);
        } else {
            value = rest.substr(0, rest.find_first_of(" \t#"));
        }
    }
    return value;
}

// The user's own entries, not ours: those /etc/default/grub puts on the
// command line (when GRUB is installed), then those of the running command
// line for the connectors the first do not name.
std::vector<std::string> userentries(const rootfolder &files, bool grub)
{
    std::vector<std::string> entries;
    std::string text, why;
    // GRUB puts GRUB_CMDLINE_LINUX before GRUB_CMDLINE_LINUX_DEFAULT on the command line. Joining
    // them in that order lets firmwareentries pick the same last argument as the kernel would.
    if (grub && files.readattribute(places::defaultgrub, text, why))
        entries = firmwareentries(assigned(text, "GRUB_CMDLINE_LINUX") + " "
                                  + assigned(text, "GRUB_CMDLINE_LINUX_DEFAULT"));
    // A file that cannot be read adds no entries and is no error here: why is filled but not
    // passed on.
    if (files.readattribute(places::commandline, text, why)) {
        for (const std::string &entry : firmwareentries(text)) {
            if (!names(entries, entryname(entry)))
                entries.push_back(entry);
        }
    }
    // The running command line may still carry entries from an earlier permanent override. Left
    // in, they would come back as if the user had set them, even after their files are gone.
    entries.erase(std::remove_if(entries.begin(), entries.end(), isours), entries.end());
    return entries;
}

// The connectors our firmware files present are for.
std::vector<connector> ourconnectors(const rootfolder &files)
{
    std::vector<connector> found;
    const std::string prefix = fileprefix;
    const std::string suffix = filesuffix;
    for (const std::string &name : files.names(places::firmwarefolder)) {
        // The name has to be longer than the 8 characters of the prefix and the 4 of the suffix
        // together. From velquin-card1-DP-1.bin, with 22, the middle 10 are cut out: card1-DP-1.
        if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0
            || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        connector c;
        std::string why;
        // A name that does not parse as a connector is passed over silently, so such a file is
        // neither listed in the boot argument nor removed by all().
        if (parseconnector(name.substr(prefix.size(), name.size() - prefix.size() - suffix.size()), c, why))
            found.push_back(c);
    }
    return found;
}

std::vector<std::string> ourentries(const rootfolder &files)
{
    std::vector<std::string> entries;
    for (const connector &c : ourconnectors(files))
        entries.push_back(firmwareentry(c));
    return entries;
}

// The kernel takes the last drm.edid_firmware= only: the drop-in takes the
// ones set before it off both command lines and adds its own, which holds
// their entries. Without the drop-in they are as they were.
std::string grubdropin(const std::string &argument)
{
    // The argument goes at the end of GRUB_CMDLINE_LINUX, and GRUB_CMDLINE_LINUX_DEFAULT, which
    // GRUB puts after it, is stripped too; an argument left there would come last and win. "set
    // -f" keeps the unquoted $1 from being expanded as file patterns while it is split into words.
    // The helper function and variables are unset at the end because the drop-in is sourced into
    // the shell that builds the GRUB configuration.
    return "# Written by velquin-override: the EDIDs the kernel uses in place of the\n"
           "# displays' own. \"velquin-override reset CONNECTOR\" removes it.\n"
           "# The kernel takes only the last drm.edid_firmware=: the one below also\n"
           "# holds the entries of the one set before, which it replaces.\n"
           "velquin_without() {\n"
           "    velquin_kept=\n"
           "    set -f\n"
           "    for velquin_word in $1; do\n"
           "        case $velquin_word in\n"
           "        drm.edid_firmware=*) ;;\n"
           "        *) velquin_kept=\"${velquin_kept:+$velquin_kept }$velquin_word\" ;;\n"
           "        esac\n"
           "    done\n"
           "    set +f\n"
           "}\n"
           "velquin_without \"$GRUB_CMDLINE_LINUX_DEFAULT\"\n"
           "GRUB_CMDLINE_LINUX_DEFAULT=$velquin_kept\n"
           "velquin_without \"$GRUB_CMDLINE_LINUX\"\n"
           "GRUB_CMDLINE_LINUX=\"${velquin_kept:+$velquin_kept }" +
           argument +
           "\"\n"
           "unset -f velquin_without\n"
           "unset velquin_kept velquin_word\n";
}

// The text names no connector: it copies whatever matches when the initramfs is built, so one hook
// serves all files. When nothing matches, the shell leaves the pattern itself in the loop
// variable, and the -f test skips it. initramfs-tools first calls a hook with "prereqs" to sort
// the hooks, and that call must print and exit without copying.
const char hookscript[] =
    "#!/bin/sh\n"
    "# Written by velquin-override: puts the EDIDs it installed into the\n"
    "# initramfs, for display drivers that load from there.\n"
    "# \"velquin-override reset CONNECTOR\" removes it with the last of them.\n"
    "PREREQ=\"\"\n"
    "prereqs() { echo \"$PREREQ\"; }\n"
    "case \"$1\" in\n"
    "prereqs) prereqs; exit 0 ;;\n"
    "esac\n"
    ". /usr/share/initramfs-tools/hook-functions\n"
    "for file in /usr/lib/firmware/edid/velquin-*.bin; do\n"
    "    [ -f \"$file\" ] || continue\n"
    "    copy_file firmware \"$file\" \"/usr/lib/firmware/edid/${file##*/}\"\n"
    "done\n"
    "exit 0\n";

// One run of the helper on the given system, which is held by reference and must outlive the
// session. Methods returning bool have already printed their failure, so callers only pass it on;
// those returning int give the exit status.
class session
{
public:
    session(overridesystem &system) : sys(system) {}

    int fail(const std::string &why)
    {
        sys.err << "velquin-override: " << why << '\n';
        return 1;
    }
    // Only for use before the first write of a run, since the message promises that nothing was
    // written. After that point fail() is the one to call.
    int refuse(const std::string &why) { return fail(why + "; nothing written"); }
    void step(const std::string &text) { sys.out << text << '\n'; }

    // Asked afresh at each use and looked up below the root folder, so it describes the system
    // being changed there. update-grub is the command bootsetting runs afterwards.
    bool grubinstalled() const { return sys.files.exists(places::sbin, "update-grub"); }
    bool initramfsinstalled() const { return sys.files.exists(places::sbin, "update-initramfs"); }
    std::string debugfile(const connector &c) const
    {
        return std::string(places::debugdri) + "/" + c.card + "/" + c.name + "/edid_override";
    }
    std::string statusfile(const connector &c) const
    {
        return std::string(places::drmclass) + "/" + c.folder + "/status";
    }

    // The parameter what describes the bytes for the printed step, so that a binary EDID never
    // reaches the terminal.
    bool attributewrite(const std::string &relative, const std::string &bytes, const std::string &what)
    {
        step("writing " + what + " to " + sys.files.path(relative));
        std::string why;
        if (sys.files.writeattribute(relative, bytes, why))
            return true;
        fail(why);
        return false;
    }

    // Writing "detect" to the status attribute makes the kernel probe the connector again, so a
    // changed override takes effect without replugging. It therefore has to follow the change.
    bool detect(const connector &c)
    {
        return attributewrite(statusfile(c), "detect", "\"detect\"");
    }

    bool command(const std::vector<std::string> &words)
    {
        // The joined line is for display only; the runner gets the separate words.
        std::string line;
        for (const std::string &word : words)
            line += (line.empty() ? "" : " ") + word;
        step("running " + line);
        const int status = sys.commands.run(words);
        if (status == 0)
            return true;
        // A negative status stands for a command that could not be started, a positive one is its
        // own exit status.
        fail(line + (status < 0 ? " could not be run" : " failed with exit status " + std::to_string(status)));
        return false;
    }

    // The folders written below: a link or a non-folder on the way refuses all.
    bool checkfolders(std::string &why) const
    {
        // All three folders are checked up front, even if GRUB or initramfs-tools is not
        // installed, so that a bad one stops the run before the firmware file is written. A folder
        // that does not exist yet passes.
        for (const char *folder : {places::firmwarefolder, places::grubfolder, places::hookfolder}) {
            if (!sys.files.checkfolder(folder, why))
                return false;
        }
        return true;
    }

    // Sets our entry of the run-time parameter (or removes it); changed tells whether it changed.
    bool parameter(const connector &c, bool set)
    {
        std::string value, why;
        if (!sys.files.readattribute(places::firmwareparameter, value, why)) {
            fail(why);
            return false;
        }
        // Kept as read, before sorting, so that a list in the wrong order also counts as changed
        // and is written again.
        std::vector<std::string> entries = split(trimmed(value));
        const std::vector<std::string> before = entries;
        const std::string own = firmwareentry(c);
        if (set) {
            // Whatever named this connector before gives way to our file.
            entries.erase(std::remove_if(entries.begin(), entries.end(),
                                         [&](const std::string &entry) { return entryname(entry) == c.name; }),
                          entries.end());
            // With "DP-1:edid/own.bin,DP-10:edid/b.bin" and card1-DP-1, the first entry goes, ours
            // is appended, and kernelorder leaves
            // "DP-10:edid/b.bin,DP-1:edid/velquin-card1-DP-1.bin".
            entries.push_back(own);
        } else {
            // Only the exact entry is taken out, so one the user has since set for the same
            // connector stays. If ours was not in the list, nothing below adds to it either.
            entries.erase(std::remove(entries.begin(), entries.end(), own), entries.end());
            // The user's own entry for the connector, which ours replaced, is back.
            if (entries != before && !names(entries, c.name)) {
                for (const std::string &entry : userentries(sys.files, grubinstalled())) {
                    if (entryname(entry) == c.name)
                        entries.push_back(entry);
                }
            }
        }
        entries = kernelorder(entries);
        if (entries == before) {
            step(sys.files.path(places::firmwareparameter) + " already reads \"" + join(entries) + "\"");
            return true;
        }
        // A write needs a byte, and a lone newline would be a file name for
        // every connector: the kernel reads an empty entry as none.
        const std::string text = entries.empty() ? std::string(",") : join(entries);
        return attributewrite(places::firmwareparameter, text, "\"" + join(entries) + "\"");
    }

    // The boot setting and the initramfs after the firmware files changed;
    // byhand: nothing could be written for the boot, the argument is to be
    // added by hand.
    bool bootsetting(bool filechanged, bool &byhand)
    {
        byhand = false;
        bool ok = true;
        std::string why;
        // Built from the firmware files present now, so the caller must have finished writing or
        // removing them. An empty argument means none of ours is left, and the drop-in and hook
        // go.
        const std::string argument = bootargument(sys.files);
        if (grubinstalled()) {
            bool changed = false;
            if (argument.empty()) {
                bool removed = false;
                // A drop-in or hook that cannot be removed or written ends the method at once,
                // while a failing update command only clears ok and lets the rest go on.
                if (!sys.files.removefile(places::grubfolder, places::grubdropin, removed, why))
                    return fail(why), false;
                changed = removed;
                if (removed)
                    step("removed " + sys.files.path(std::string(places::grubfolder) + "/" + places::grubdropin));
            } else {
                step("writing " + sys.files.path(std::string(places::grubfolder) + "/" + places::grubdropin) +
                     ": " + argument);
                if (!sys.files.writefile(places::grubfolder, places::grubdropin, grubdropin(argument), 0644, why))
                    return fail(why), false;
                changed = true;
            }
            // A reset that found no drop-in leaves the GRUB configuration as it is. The command
            // stands before "&& ok" so that it runs whatever failed earlier.
            if (changed)
                ok = command({"/usr/sbin/update-grub"}) && ok;
        } else if (argument.empty()) {
            // The user's entries were merged into the argument added by hand, so they have to be
            // shown again. If the running line holds
            // "DP-1:edid/velquin-card1-DP-1.bin,HDMI-A-1:edid/own.bin", only the HDMI-A-1 entry is
            // printed.
            const std::vector<std::string> user = userentries(sys.files, false);
            if (user.empty()) {
                step("GRUB is not installed: if you added drm.edid_firmware=... to the kernel's command line "
                     "by hand, remove it there");
            } else {
                step("GRUB is not installed: if you added drm.edid_firmware=... to the kernel's command line "
                     "by hand, put back the one you had in its place:");
                step("    drm.edid_firmware=" + join(kernelorder(user)));
            }
        } else {
            byhand = true;
            step("GRUB is not installed: nothing was written for the boot. For the EDID to be used after a "
                 "reboot too, add this argument to the kernel's command line by hand, in place of any "
                 "drm.edid_firmware= there (it holds that one's entries):");
            step("    " + argument);
        }

        if (!initramfsinstalled()) {
            step("initramfs-tools is not installed: no initramfs to update");
            return ok;
        }
        bool hookchanged = false;
        if (argument.empty()) {
            bool removed = false;
            if (!sys.files.removefile(places::hookfolder, places::hook, removed, why))
                return fail(why), false;
            hookchanged = removed;
            if (removed)
                step("removed " + sys.files.path(std::string(places::hookfolder) + "/" + places::hook));
        } else if (!sys.files.exists(places::hookfolder, places::hook) || filechanged) {
            step("writing " + sys.files.path(std::string(places::hookfolder) + "/" + places::hook));
            // initramfs-tools runs only executable hooks.
            if (!sys.files.writefile(places::hookfolder, places::hook, hookscript, 0755, why))
                return fail(why), false;
            hookchanged = true;
        }
        // The initramfs carries copies of the firmware files, so it is rebuilt when a file came,
        // changed or went, and also when only a leftover hook was removed.
        if (filechanged || hookchanged)
            ok = command({"/usr/sbin/update-initramfs", "-u"}) && ok;
        return ok;
    }

    int immediate(const connector &c, const std::vector<uint8_t> &edid)
    {
        const std::string file = debugfile(c);
        // Checked before anything is written, so refuse() still tells the truth here.
        if (!sys.files.attribute(file))
            return refuse(sys.files.path(file) +
                          " is missing: debugfs is not mounted or the driver offers no EDID override");
        if (!attributewrite(file, std::string(edid.begin(), edid.end()),
                            "the EDID (" + std::to_string(edid.size()) + " bytes)"))
            return failed;
        if (!detect(c))
            return failed;
        step("done: " + c.folder + " uses the EDID until the next reboot; \"reset\" undoes it at once");
        return 0;
    }

    int permanent(const connector &c, const std::vector<uint8_t> &edid)
    {
        std::string why;
        // Without the parameter the kernel would never read the file, so the run stops before
        // making one.
        if (!sys.files.attribute(places::firmwareparameter))
            return refuse(sys.files.path(places::firmwareparameter) +
                          " is missing: this kernel loads no EDID from a firmware file");
        if (!checkfolders(why))
            return refuse(why);

        const std::string folder = places::firmwarefolder;
        step("writing the EDID (" + std::to_string(edid.size()) + " bytes) to " +
             sys.files.path(folder + "/" + firmwarename(c)));
        // The file comes first: the parameter must not name a file that is missing when the
        // connector is probed, and bootargument lists only files already there.
        if (!sys.files.writefile(folder, firmwarename(c), std::string(edid.begin(), edid.end()), 0644, why))
            return fail(why);
        bool ok = parameter(c, true);
        // An immediate override wins over the firmware file: it gives way.
        if (ok && sys.files.attribute(debugfile(c)))
            ok = attributewrite(debugfile(c), "reset", "\"reset\"");
        ok = ok && detect(c);
        bool byhand = false;
        // Runs even if a run-time step failed, because the file is already installed and can still
        // serve the next boot. The exit status reports the failure all the same.
        ok = bootsetting(true, byhand) && ok;
        if (!ok)
            return failed;
        if (byhand) {
            step("not done for the boot: " + c.folder + " uses the EDID from " +
                 sys.files.path(folder + "/" + firmwarename(c)) +
                 " until the next reboot; after it only with the argument above added by hand; "
                 "\"reset\" undoes it");
            // Qualified because the local bool hides the enumerator of the same name; the bare
            // name would return 1, which means failed.
            return exitstatus::byhand;
        }
        step("done: " + c.folder + " uses the EDID from " + sys.files.path(folder + "/" + firmwarename(c)) +
             ", after a reboot too; \"reset\" undoes it");
        return done;
    }

    // Undoes both kinds of override without asking which was used. What is missing is skipped, and
    // most failures are only noted in ok, so that as much as possible is undone.
    int reset(const connector &c)
    {
        std::string why;
        if (!checkfolders(why))
            return refuse(why);
        bool ok = true;
        const std::string file = debugfile(c);
        if (sys.files.attribute(file))
            ok = attributewrite(file, "reset", "\"reset\"") && ok;
        else
            step("no immediate override to reset (" + sys.files.path(file) + " is missing)");

        bool removed = false;
        // A failure ends the run here: with the file still present, bootargument would go on
        // listing it, so the boot setting could not be undone.
        if (!sys.files.removefile(places::firmwarefolder, firmwarename(c), removed, why))
            return fail(why);
        step(removed ? "removed " + sys.files.path(std::string(places::firmwarefolder) + "/" + firmwarename(c))
                     : "no firmware file for " + c.folder);
        // After the file is gone and before detect, so that the new probe no longer finds our
        // entry in the parameter.
        if (sys.files.attribute(places::firmwareparameter))
            ok = parameter(c, false) && ok;
        bool byhand = false;
        ok = bootsetting(removed, byhand) && ok;
        // The connector may be gone while its file was still there; then there is nothing to
        // probe.
        if (sys.files.attribute(statusfile(c)))
            ok = detect(c) && ok;
        if (!ok)
            return failed;
        step("done: " + c.folder + " uses the display's own EDID");
        return done;
    }

    // Leaves immediate overrides in debugfs alone; they end with the next reboot.
    int all()
    {
        std::string why;
        if (!checkfolders(why))
            return refuse(why);
        const std::vector<connector> found = ourconnectors(sys.files);
        if (found.empty())
            step("no firmware file of velquin-override in " + sys.files.path(places::firmwarefolder));
        bool ok = true;
        for (const connector &c : found) {
            bool removed = false;
            if (!sys.files.removefile(places::firmwarefolder, firmwarename(c), removed, why)) {
                fail(why);
                ok = false;
                // The file stays, so its parameter entry stays with it and bootargument still
                // includes it. The other connectors are handled all the same.
                continue;
            }
            if (removed)
                step("removed " + sys.files.path(std::string(places::firmwarefolder) + "/" + firmwarename(c)));
            if (sys.files.attribute(places::firmwareparameter))
                ok = parameter(c, false) && ok;
        }
        bool byhand = false;
        // Called once after the loop, so GRUB and the initramfs are updated at most once however
        // many files went. It also runs when no file was found, to clear away a leftover drop-in
        // or hook.
        ok = bootsetting(!found.empty(), byhand) && ok;
        for (const connector &c : found) {
            if (sys.files.attribute(statusfile(c)))
                ok = detect(c) && ok;
        }
        if (!ok)
            return failed;
        step("done: no permanent EDID override of velquin-override is left");
        return done;
    }

private:
    overridesystem &sys;
};

} // namespace

std::string bootargument(const rootfolder &files)
{
    std::vector<std::string> entries = ourentries(files);
    // The user's entries alone give no argument: their own setting is still where they made it and
    // works again once the drop-in is gone.
    if (entries.empty())
        return std::string();
    for (const std::string &entry : userentries(files, files.exists(places::sbin, "update-grub"))) {
        // A user's entry for a connector we have a file for is left out, so ours takes its place.
        // One without a connector name is kept, as ours all carry one.
        if (!names(entries, entryname(entry)))
            entries.push_back(entry);
    }
    return "drm.edid_firmware=" + join(kernelorder(entries));
}

std::vector<std::string> firmwareentries(const std::string &commandline)
{
    const std::string key = "drm.edid_firmware=";
    std::istringstream words(commandline);
    std::string word, last;
    while (words >> word) {
        // The kernel takes quotes around a value, or around the whole argument.
        word.erase(std::remove(word.begin(), word.end(), '"'), word.end());
        // Each match replaces the one before, even with an empty value:
        // "drm.edid_firmware=DP-1:edid/a.bin drm.edid_firmware=" gives no entries.
        if (word.compare(0, key.size(), key) == 0)
            last = word.substr(key.size());
    }
    return split(last);
}

std::vector<std::string> kernelorder(std::vector<std::string> entries)
{
    // Longer names first is enough, as a name can only begin another that is at least as long:
    // DP-10 has 5 characters, DP-1 has 4. Entries without a name have length 0 and end up last,
    // where they catch what no other entry names. The stable sort keeps the given order among
    // equal lengths.
    std::stable_sort(entries.begin(), entries.end(), [](const std::string &a, const std::string &b) {
        return entryname(a).size() > entryname(b).size();
    });
    return entries;
}

int resetall(overridesystem &system)
{
    session run(system);
    return run.all();
}

int runoverride(overridemode mode, const std::string &connectorname, const std::vector<uint8_t> &edid,
                overridesystem &system)
{
    session run(system);
    connector c;
    std::string why;
    if (!parseconnector(connectorname, c, why))
        return run.refuse(why);
    // The status attribute serves as proof that the kernel has such a connector.
    const bool known = system.files.attribute(run.statusfile(c));
    // A connector that is gone (a DisplayPort hub unplugged) can still lose its file.
    if (!known && !(mode == overridemode::reset && system.files.exists(places::firmwarefolder, firmwarename(c))))
        return run.refuse("no DRM connector " + c.folder + " in " + system.files.path(places::drmclass));
    run.step("connector " + c.folder);
    if (mode == overridemode::reset)
        return run.reset(c);
    // Checked after the reset branch, so a reset may be called with an empty EDID.
    if (!edidacceptable(edid, why))
        return run.refuse(why);
    run.step("EDID of " + std::to_string(edid.size()) + " bytes: header and checksums valid");
    return mode == overridemode::immediate ? run.immediate(c, edid) : run.permanent(c, edid);
}

} // namespace velquinoverride
