#pragma once
// The three-level settings store that stands in for the registry:
//   HKEY_LOCAL_MACHINE -> <first absolute entry of $XDG_CONFIG_DIRS, default /etc/xdg>/Olvenda/quorvane.conf
//   HKEY_CURRENT_USER  -> <$XDG_CONFIG_HOME, default ~/.config>/Olvenda/quorvane.conf
//   the toolkit's per-user program store -> <$XDG_CONFIG_HOME>/Olvenda/quorvane-programa.conf,
//     whose sections are named "<app>\<section>", e.g. [Quorvane\Software\Olvenda\Quorvane].
// Each file holds sections named by key path ("Software\Olvenda\Quorvane",
// "Software\Olvenda\Quorvane\Opc") with text values; key paths and value names
// match without regard to case. The file format is described in ini_text.h.
// The fallback between levels is the caller's (LeRegistro).
//
// A hive file counts only when this user could rewrite it: it must open for
// reading and writing, sit in a writable folder and parse. Otherwise reads find
// nothing there and writes refuse, so reads and writes always land on the same
// level. A file that does not parse, or is over 1 MiB, is neither read nor
// rewritten, and a write that would take a file past 1 MiB is refused. Writes
// go through a temporary file and a rename in the same folder, creating the
// folders first.
#include <cstdint>
#include <optional>
#include <string>

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // A hive value. nullopt when the file, key or value is missing, when the file
    // could not be rewritten (see above), or when the value is over 1023 bytes.
    // The text ends at its first zero byte, as a C string read would.
    virtual std::optional<std::string> readHive(std::uint32_t root, const std::string& keyPath,
                                                const std::string& name) = 0;
    // Creates the key where missing and writes; false when the hive refuses.
    virtual bool writeHive(std::uint32_t root, const std::string& keyPath, const std::string& name,
                           const std::string& text) = 0;
    // The program store, addressed by application, section and key. Read as
    // stored, any length; a read-only file still reads.
    virtual std::optional<std::string> readProgram(const std::string& app, const std::string& section,
                                                   const std::string& key) = 0;
    virtual bool writeProgram(const std::string& app, const std::string& section, const std::string& key,
                              const std::string& text) = 0;
};

// The real store on files. Reads the environment for its folders on each call,
// and each file on each call; a file is parsed again only when its bytes differ
// from the last ones read or written at its path.
SettingsStore& fileSettingsStore();

// How many times the file store has parsed a file, for tests that count them.
std::uint64_t SettingsFileParses();
