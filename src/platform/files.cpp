// Files, folders, streams and banks.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "platform/io_internal.h"
#include "platform/system.h"
#include "platform/text.h"

namespace plat {

int file_type(const std::string& path) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return FILE_NONE;
    if (S_ISDIR(st.st_mode)) return FILE_FOLDER;
    if (S_ISREG(st.st_mode)) return FILE_PLAIN;
    return FILE_NONE;
}

std::vector<std::string> read_dir(const std::string& path) {
    std::vector<std::string> names;
    DIR* d = ::opendir(path.c_str());
    if (!d) return names;
    while (dirent* e = ::readdir(d)) names.emplace_back(e->d_name);
    ::closedir(d);
    return names;
}

// --- bank -----------------------------------------------------------------------------------

bool bank::holds(int64_t pos, int64_t len) const {
    return pos >= 0 && len >= 0 && static_cast<uint64_t>(pos) + static_cast<uint64_t>(len) <= bytes_.size();
}

void bank::check(int64_t pos, int64_t len) const {
    if (!holds(pos, len)) fatal("Bank access out of range");
}

int bank::peek_byte(int64_t pos) const {
    check(pos, 1);
    return bytes_[pos];
}

int bank::peek_short(int64_t pos) const {
    check(pos, 2);
    return bytes_[pos] | (bytes_[pos + 1] << 8);
}

int32_t bank::peek_int(int64_t pos) const {
    check(pos, 4);
    uint32_t v = bytes_[pos] | (bytes_[pos + 1] << 8) | (bytes_[pos + 2] << 16) | (uint32_t(bytes_[pos + 3]) << 24);
    return static_cast<int32_t>(v);
}

uint32_t bank::peek_int_be(int64_t pos) const {
    check(pos, 4);
    return (uint32_t(bytes_[pos]) << 24) | (bytes_[pos + 1] << 16) | (bytes_[pos + 2] << 8) | bytes_[pos + 3];
}

void bank::poke_byte(int64_t pos, int v) {
    check(pos, 1);
    bytes_[pos] = static_cast<uint8_t>(v);
}

void bank::poke_short(int64_t pos, int v) {
    check(pos, 2);
    bytes_[pos] = static_cast<uint8_t>(v);
    bytes_[pos + 1] = static_cast<uint8_t>(v >> 8);
}

void bank::poke_int(int64_t pos, int32_t v) {
    check(pos, 4);
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes_[pos + i] = static_cast<uint8_t>(u >> (8 * i));
}

void bank::poke_int_be(int64_t pos, uint32_t v) {
    check(pos, 4);
    for (int i = 0; i < 4; ++i) bytes_[pos + i] = static_cast<uint8_t>(v >> (8 * (3 - i)));
}

bank_ptr load_bank(const std::string& path) {
    if (file_type(path) != FILE_PLAIN) return nullptr;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    std::vector<uint8_t> bytes;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    bool bad = std::ferror(f);
    std::fclose(f);
    if (bad) return nullptr;
    return std::make_shared<bank>(std::move(bytes));
}

// --- writing files --------------------------------------------------------------------------
//
// A file is saved through a temporary file of its own beside it, named after the file plus
// ".tmp-" and six random letters or digits. The name is created exclusively and never through a
// link, so a link planted there redirects nothing and two saves of one file never share a name.
// The writer holds a lock on its temporary file until the rename: a temporary file of the same
// file that nobody holds was left by a killed save and is removed at the next save.

namespace {

constexpr const char* temp_mark = ".tmp-";
constexpr size_t temp_suffix_len = 6;
constexpr int temp_name_tries = 64;

std::string (*g_temp_suffix)() = nullptr;

bool is_suffix_char(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string random_suffix() {
    static const char alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static uint64_t counter = 0;
    uint8_t r[temp_suffix_len];
    if (::getrandom(r, sizeof r, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof r)) {
        // No entropy to be had: the process, the time and a counter still make names apart.
        uint64_t x = (uint64_t(::getpid()) << 32) ^
                     uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                     (++counter * 0x9E3779B97F4A7C15ull);
        for (uint8_t& b : r) {
            x ^= x >> 29;
            x *= 0xBF58476D1CE4E5B9ull;
            b = static_cast<uint8_t>(x >> 56);
        }
    }
    std::string s;
    for (uint8_t b : r) s.push_back(alphabet[b % (sizeof alphabet - 1)]);
    return s;
}

// True when name is one of the temporary names of the file base.
bool is_temp_name(const std::string& name, const std::string& base) {
    const std::string prefix = base + temp_mark;
    if (name.size() != prefix.size() + temp_suffix_len || name.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), is_suffix_char);
}

// Removes the temporary files of base in folder that are regular files of this user and that
// no save holds: those a killed save left behind. Links and anything else are left alone.
void remove_stale_temps(const std::string& folder, const std::string& prefix, const std::string& base) {
    for (const std::string& name : read_dir(folder)) {
        if (!is_temp_name(name, base)) continue;
        const std::string path = prefix + name;
        // Not blocking: a pipe planted at such a name must not hold the save up.
        int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat held, named;
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino)
            ::unlink(path.c_str());
        ::close(fd);
    }
}

// Creates a fresh temporary file for base, of mode (less the umask), and locks it; -1 when none
// can be made.
int create_temp(const std::string& prefix, const std::string& base, mode_t mode, std::string& tmp) {
    for (int i = 0; i < temp_name_tries; ++i) {
        tmp = prefix + base + temp_mark + (g_temp_suffix ? g_temp_suffix() : random_suffix());
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        // Another save's clean-up may have taken the name between the creation and the lock.
        struct stat st;
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
        ::close(fd);
    }
    return -1;
}

bool write_all(int fd, const uint8_t* p, size_t left) {
    while (left > 0) {
        ssize_t w = ::write(fd, p, left);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        left -= static_cast<size_t>(w);
    }
    return true;
}

}  // namespace

namespace detail {
void set_temp_name_source(std::string (*next_suffix)()) { g_temp_suffix = next_suffix; }
}  // namespace detail

bool write_file_atomic(const std::string& path, const void* data, size_t n, const std::string& copy_of) {
    const size_t slash = path.rfind('/');
    const std::string prefix = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string base = path.substr(prefix.size());
    if (base.empty()) return false;
    const std::string folder = prefix.empty() ? "." : (prefix.size() == 1 ? "/" : prefix.substr(0, prefix.size() - 1));

    // A file the user made read-only is not replaced behind his back: the save fails like any
    // other. The mode bits are read as well as asked about, since root may write anything.
    struct stat old {};
    const bool replaces = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    if (replaces && ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0))
        return false;

    // The new file takes the old one's permissions, or a copy its original's: a private file
    // stays private. Until they are set it is the owner's alone, so that nobody can open it
    // before and read it after.
    mode_t mode = 0644;
    const bool keeps_bits = replaces || !copy_of.empty();
    if (replaces) mode = old.st_mode & 0777;
    if (!copy_of.empty()) {
        struct stat original {};
        if (::stat(copy_of.c_str(), &original) != 0) return false;
        mode = (original.st_mode & 0777) | S_IWUSR;
    }

    remove_stale_temps(folder, prefix, base);
    std::string tmp;
    int fd = create_temp(prefix, base, keeps_bits ? 0600 : mode, tmp);
    if (fd < 0) return false;
    bool ok = (!keeps_bits || ::fchmod(fd, mode) == 0) && write_all(fd, static_cast<const uint8_t*>(data), n) &&
              ::fsync(fd) == 0;
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) ::unlink(tmp.c_str());
    // The lock goes with the descriptor, after the rename; past the sync the close has nothing
    // left to report.
    ::close(fd);
    if (!ok) return false;
    // The rename itself reaches the disk with the folder; a file system that cannot sync a
    // folder still holds the new file.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        if (::fsync(dir) != 0 && errno == EIO) ok = false;
        ::close(dir);
    }
    return ok;
}

// --- streams --------------------------------------------------------------------------------

stream_ptr stream::over_bank(bank_ptr b) {
    auto s = stream_ptr(new stream());
    s->b_ = b ? std::move(b) : std::make_shared<bank>();
    return s;
}

stream_ptr read_stream(const std::string& path) {
    bank_ptr b = load_bank(path);
    if (!b) return nullptr;
    auto s = stream_ptr(new stream());
    s->b_ = std::move(b);
    return s;
}

stream_ptr write_stream(const std::string& path) {
    auto s = stream_ptr(new stream());
    s->b_ = std::make_shared<bank>();
    s->write_path_ = path;
    return s;
}

stream::~stream() { close(); }

bool stream::close() {
    if (write_path_.empty()) return true;
    std::string path = std::move(write_path_);
    write_path_.clear();
    return write_file_atomic(path, b_->data(), b_->size());
}

void stream::need(size_t n) {
    if (pos_ + n > b_->size()) fatal("Error reading from stream");
}

int stream::read_byte() {
    need(1);
    return b_->data()[pos_++];
}

int stream::read_short() {
    need(2);
    const uint8_t* p = b_->data() + pos_;
    pos_ += 2;
    return p[0] | (p[1] << 8);
}

int32_t stream::read_int() {
    need(4);
    const uint8_t* p = b_->data() + pos_;
    pos_ += 4;
    return static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24));
}

void stream::read_bytes(void* dst, size_t n) {
    need(n);
    if (n) std::memcpy(dst, b_->data() + pos_, n);
    pos_ += n;
}

std::string stream::read_line() {
    std::string line;
    const uint8_t* p = b_->data();
    size_t n = b_->size();
    while (pos_ < n) {
        uint8_t c = p[pos_++];
        if (c == '\n') break;
        if (c != '\r') line.push_back(static_cast<char>(c));
    }
    return line;
}

std::u16string stream::read_utf8_line() { return utf8_to_u16(read_line()); }

void stream::write_bytes(const void* src, size_t n) {
    if (pos_ + n > b_->size()) b_->resize(pos_ + n);
    if (n) std::memcpy(b_->data() + pos_, src, n);
    pos_ += n;
}

void stream::write_byte(int v) {
    uint8_t b = static_cast<uint8_t>(v);
    write_bytes(&b, 1);
}

void stream::write_short(int v) {
    uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
    write_bytes(b, 2);
}

void stream::write_int(int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    uint8_t b[4] = {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
                    static_cast<uint8_t>(u >> 24)};
    write_bytes(b, 4);
}

void stream::write_line(const std::string& line) {
    write_bytes(line.data(), line.size());
    write_bytes("\r\n", 2);
}

void stream::seek(size_t pos) {
    if (pos > b_->size()) fatal("Error reading from stream");
    pos_ = pos;
}

void copy_stream(stream& src, stream& dst, size_t chunk) {
    std::vector<uint8_t> buf(chunk ? chunk : 4096);
    while (!src.eof()) {
        size_t n = std::min(buf.size(), src.size() - src.pos());
        src.read_bytes(buf.data(), n);
        dst.write_bytes(buf.data(), n);
    }
}

}  // namespace plat
