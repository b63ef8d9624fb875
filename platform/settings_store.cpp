#include "platform/settings_store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

#include "game/servicos.h"
#include "platform/ini_text.h"

namespace {

// A settings file is a few hundred bytes; anything much larger is not ours and
// is neither read into memory nor rewritten.
constexpr off_t kLargestFile = 1 << 20;
// A hive value is read into 1024 bytes with its terminating zero.
constexpr std::size_t kLongestHiveValue = 1023;

const char* const kFolder = "/Olvenda";
const char* const kHiveFile = "/quorvane.conf";
const char* const kProgramFile = "/quorvane-programa.conf";

bool IsAbsolute(const char* path) { return path && path[0] == '/'; }

std::optional<std::string> UserConfigDir() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (IsAbsolute(xdg)) return std::string(xdg);
    const char* home = std::getenv("HOME");
    if (IsAbsolute(home)) return std::string(home) + "/.config";
    if (const passwd* pw = getpwuid(getuid()); pw && IsAbsolute(pw->pw_dir))
        return std::string(pw->pw_dir) + "/.config";
    return std::nullopt;
}

std::string MachineConfigDir() {
    if (const char* dirs = std::getenv("XDG_CONFIG_DIRS")) {
        const std::string list = dirs;
        std::size_t start = 0;
        while (start <= list.size()) {
            std::size_t end = list.find(':', start);
            if (end == std::string::npos) end = list.size();
            const std::string entry = list.substr(start, end - start);
            if (IsAbsolute(entry.c_str())) return entry;
            start = end + 1;
        }
    }
    return "/etc/xdg";
}

std::optional<std::string> HivePath(std::uint32_t root) {
    if (root == HKEY_LOCAL_MACHINE) return MachineConfigDir() + kFolder + kHiveFile;
    if (root == HKEY_CURRENT_USER) {
        if (auto dir = UserConfigDir()) return *dir + kFolder + kHiveFile;
    }
    return std::nullopt;
}

std::optional<std::string> ProgramPath() {
    if (auto dir = UserConfigDir()) return *dir + kFolder + kProgramFile;
    return std::nullopt;
}

std::string ParentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { if (fd_ >= 0) ::close(fd_); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { int f = fd_; fd_ = -1; return f; }
private:
    int fd_;
};

bool ReadAll(int fd, std::string& out) {
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        out.append(buf, static_cast<std::size_t>(n));
        if (out.size() > static_cast<std::size_t>(kLargestFile)) return false;
    }
}

bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The parsed form of each settings file last read, with the bytes it was parsed
// from. A read still reads the whole file, which is cheap, and compares it: it
// is parsed again only when its bytes have changed, whoever changed them, and
// a file that does not parse is not parsed again until it changes.
class ParsedFiles {
public:
    const std::optional<IniFile>& Parse(const std::string& path, std::string content) {
        Parsed& file = At(path);
        if (file.parsed && file.content == content) return file.ini;
        ++parses_;
        file.parsed = true;
        file.ini = ParseIni(content);
        file.content = std::move(content);
        return file.ini;
    }

    // What a write has just put at the path, so that reading it back needs no parse.
    void Remember(const std::string& path, std::string content, IniFile ini) {
        Parsed& file = At(path);
        file.parsed = true;
        file.content = std::move(content);
        file.ini = std::move(ini);
    }

    std::uint64_t parses() const { return parses_; }

private:
    struct Parsed {
        std::string path;
        std::uint64_t lastUse = 0;
        bool parsed = false;
        std::string content;          // the bytes parsed
        std::optional<IniFile> ini;   // nullopt: they do not parse
    };

    // Each level has one file; a path the environment has moved away from
    // makes room for the next.
    Parsed& At(const std::string& path) {
        ++uses_;
        Parsed* oldest = nullptr;
        for (Parsed& file : files_) {
            if (file.path == path) {
                file.lastUse = uses_;
                return file;
            }
            if (!oldest || file.lastUse < oldest->lastUse) oldest = &file;
        }
        if (files_.size() < kPathsKept) oldest = &files_.emplace_back();
        *oldest = Parsed{};
        oldest->path = path;
        oldest->lastUse = uses_;
        return *oldest;
    }

    static constexpr std::size_t kPathsKept = 4;
    std::vector<Parsed> files_;
    std::uint64_t uses_ = 0;
    std::uint64_t parses_ = 0;
};

enum class Opened { Missing, Refused, Ok };

struct FileContent {
    Opened state = Opened::Missing;
    const IniFile* ini = nullptr;   // Ok: the parsed file, as long as the next Load
    mode_t mode = 0;
};

// Opens a settings file and parses it. With forWriting the file must be one we
// could replace: writable, in a writable folder, a regular file that parses.
// Non-blocking so that a FIFO planted at the path cannot hang the program.
FileContent Load(ParsedFiles& parsed, const std::string& path, bool forWriting) {
    FileContent result;
    const int flags = (forWriting ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    Fd fd(::open(path.c_str(), flags));
    if (fd.get() < 0) {
        result.state = errno == ENOENT ? Opened::Missing : Opened::Refused;
        return result;
    }
    result.state = Opened::Refused;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kLargestFile) return result;
    if (forWriting && ::access(ParentOf(path).c_str(), W_OK | X_OK) != 0) return result;
    std::string content;
    content.reserve(static_cast<std::size_t>(st.st_size));
    if (!ReadAll(fd.get(), content)) return result;
    const std::optional<IniFile>& ini = parsed.Parse(path, std::move(content));
    if (!ini) return result;
    result.state = Opened::Ok;
    result.ini = &*ini;
    result.mode = st.st_mode & 07777;
    return result;
}

mode_t DefaultFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes the whole file through a temporary file in the same folder and a
// rename, so a reader or a crash sees either the old file or the new one.
bool Replace(const std::string& path, const std::string& content, mode_t mode) {
    const std::string folder = ParentOf(path);
    std::string temp = folder + "/.quorvane.XXXXXX";
    Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.get() < 0) return false;
    const bool written = WriteAll(fd.get(), content) && ::fchmod(fd.get(), mode) == 0 &&
                         ::fsync(fd.get()) == 0;
    const int raw = fd.release();
    if (::close(raw) != 0 || !written || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return true;
}

bool Write(ParsedFiles& parsed, std::string path, const std::string& section, const std::string& name,
           const std::string& value) {
    std::error_code ec;
    std::filesystem::create_directories(ParentOf(path), ec);
    if (ec) return false;
    // A link to the settings file is written through, not replaced by a plain file.
    if (std::filesystem::is_symlink(path, ec)) {
        char real[PATH_MAX];
        if (!::realpath(path.c_str(), real)) return false;
        path = real;
    }
    const FileContent file = Load(parsed, path, true);
    if (file.state == Opened::Refused) return false;
    mode_t mode = file.mode;
    if (file.state == Opened::Missing) {
        if (::access(ParentOf(path).c_str(), W_OK | X_OK) != 0) return false;
        mode = DefaultFileMode();
    }
    IniFile ini = file.ini ? *file.ini : IniFile{};
    if (!SetIniValue(ini, section, name, value)) return false;
    std::string content = SerializeIni(ini);
    // A file grown past the largest one read would no longer read back.
    if (content.size() > static_cast<std::size_t>(kLargestFile)) return false;
    if (!Replace(path, content, mode)) return false;
    parsed.Remember(path, std::move(content), std::move(ini));
    return true;
}

std::string ProgramSection(const std::string& app, const std::string& section) {
    return app.empty() ? section : app + "\\" + section;
}

class FileSettingsStore : public SettingsStore {
public:
    std::optional<std::string> readHive(std::uint32_t root, const std::string& keyPath,
                                        const std::string& name) override {
        const std::lock_guard lock(mutex_);
        const auto path = HivePath(root);
        if (!path) return std::nullopt;
        const FileContent file = Load(parsed_, *path, true);
        if (file.state != Opened::Ok) return std::nullopt;
        auto value = FindIniValue(*file.ini, keyPath, name);
        if (!value || value->size() > kLongestHiveValue) return std::nullopt;
        // The value is read as a C string: it ends at its first zero byte.
        value->resize(std::char_traits<char>::length(value->c_str()));
        return value;
    }

    bool writeHive(std::uint32_t root, const std::string& keyPath, const std::string& name,
                   const std::string& text) override {
        const std::lock_guard lock(mutex_);
        const auto path = HivePath(root);
        return path && Write(parsed_, *path, keyPath, name, text);
    }

    std::optional<std::string> readProgram(const std::string& app, const std::string& section,
                                           const std::string& key) override {
        const std::lock_guard lock(mutex_);
        const auto path = ProgramPath();
        if (!path) return std::nullopt;
        const FileContent file = Load(parsed_, *path, false);
        if (file.state != Opened::Ok) return std::nullopt;
        return FindIniValue(*file.ini, ProgramSection(app, section), key);
    }

    bool writeProgram(const std::string& app, const std::string& section, const std::string& key,
                      const std::string& text) override {
        // The application and the section are stored as one key path; each must
        // be storable on its own so that the pair reads back as it was given.
        if (!IsStorableKeyPath(section) || (!app.empty() && !IsStorableKeyPath(app))) return false;
        const std::lock_guard lock(mutex_);
        const auto path = ProgramPath();
        return path && Write(parsed_, *path, ProgramSection(app, section), key, text);
    }

    std::uint64_t parses() {
        const std::lock_guard lock(mutex_);
        return parsed_.parses();
    }

private:
    // The store is one for the whole process; its memory of parsed files is shared.
    std::mutex mutex_;
    ParsedFiles parsed_;
};

FileSettingsStore& TheFileStore() {
    static FileSettingsStore store;
    return store;
}

}  // namespace

SettingsStore& fileSettingsStore() { return TheFileStore(); }

std::uint64_t SettingsFileParses() { return TheFileStore().parses(); }
