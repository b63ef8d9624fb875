#pragma once
// The three-level settings store that stands in for the registry:
//   HKEY_LOCAL_MACHINE -> first entry of $XDG_CONFIG_DIRS (default /etc/xdg)
//   HKEY_CURRENT_USER  -> $XDG_CONFIG_HOME (default ~/.config)
//   the toolkit's per-user program store -> a third file beside the second.
// Each file holds sections named by key path ("Software\Olvenda\Quorvane",
// "Software\Olvenda\Quorvane\Opc") with text values; value names match without
// regard to case. The fallback between levels is the caller's (LeRegistro).
#include <cstdint>
#include <optional>
#include <string>

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // A hive value. nullopt when the file or key is missing, cannot be opened for
    // writing (read-write access is asked even to read), or the value is too long.
    virtual std::optional<std::string> readHive(std::uint32_t root, const std::string& keyPath,
                                                const std::string& name) = 0;
    // Creates the key where missing and writes; false when the hive refuses.
    virtual bool writeHive(std::uint32_t root, const std::string& keyPath, const std::string& name,
                           const std::string& text) = 0;
    // The program store, addressed by application, section and key.
    virtual std::optional<std::string> readProgram(const std::string& app, const std::string& section,
                                                   const std::string& key) = 0;
    virtual bool writeProgram(const std::string& app, const std::string& section, const std::string& key,
                              const std::string& text) = 0;
};

// The real store on files. Reads the environment for its folders on each call.
SettingsStore& fileSettingsStore();
