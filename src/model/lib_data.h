// The data files of the game model: team files (reading, browsing, writing and the backup
// copy), the team table of the chosen language, the flags table and the calendar.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/t_kit.h"

// Reads a team file's bytes line by line: a line ends at LF, at a NUL byte or at the end of the
// file, and every CR is dropped. Past the end every line is empty.
class line_reader {
public:
    explicit line_reader(const std::vector<uint8_t>& bytes) : b_(bytes) {}
    bool eof() const { return pos_ >= b_.size(); }
    // From the start of a line, moves past the "#" of the next line that starts with one (the
    // line of a section's number); false at the end of the file. A "#" inside a line is text.
    bool next_section() {
        while (pos_ < b_.size()) {
            size_t p = pos_;
            while (p < b_.size() && b_[p] == '\r') ++p;
            if (p < b_.size() && b_[p] == '#') {
                pos_ = p + 1;
                return true;
            }
            line();
        }
        return false;
    }
    std::string line() {
        std::string s;
        nul_ = false;
        while (pos_ < b_.size()) {
            uint8_t c = b_[pos_++];
            nul_ = c == 0;
            if (c == '\n' || c == 0) break;
            if (c != '\r') s.push_back(static_cast<char>(c));
        }
        return s;
    }
    // Whether the last line read ended at a NUL byte (a damaged line, not a line of its own).
    bool ended_at_nul() const { return nul_; }

private:
    const std::vector<uint8_t>& b_;
    size_t pos_ = 0;
    bool nul_ = false;
};

class t_team;

// One section of a team file as the browsing screens list it.
struct t_team_entry {
    int32_t number = 0;    // section number, 0..999
    std::u16string name;   // team name
    int32_t division = 0;  // division number
};

// True when a key or country code is fit to name a file or folder: letters and digits only.
bool is_safe_key(const std::u16string& key);
// The path of a team file or its backup: "data/team_" + key in lower case + ".qzt" / ".qz0".
std::string team_file_path(const std::u16string& ext);
std::string team_backup_path(const std::u16string& ext);

// Fills team (ext and number set by the caller) from its section of its team file: country,
// national, name, tactics, division, coach, city, stadium, kits and players. The first section
// with the number is taken. A missing file, a missing section, or a section whose values do not
// fit the game's tables stops the program with "Invalid team file: data/team_" + ext + ".qzt".
// A NUL byte in a line it reads (the "#" line, the 20 after it, the player lines and the line
// that ends them) would move every later line up one: it stops the program with
// "Invalid team file: data/team_" + ext + ".qzt, team " + number + ": " and the line, a player
// line as "player line 5" (from 1, the list's first), any other as "line 3 of its section"
// (from 1, the "#" line), then " holds a NUL byte".
void load_team(t_team& team);

// Every section of the team file of ext, in file order: number (line 0, columns 11..13), name
// (line 2 from column 11) and division (line 4, columns 11..13). A missing file stops the program
// like load_team, and so does a NUL byte in those lines of a section, named as load_team names it.
std::vector<t_team_entry> scan_team_file(const std::u16string& ext);

// Fills a team like load_team, first refusing a section the game cannot use with a message that
// names the file and the team: no section with the number, a NUL byte in a line load_team reads
// (named as load_team names it), or fewer than 16 or more than 32 player lines. A refused team
// stops the game before anything is written.
void load_checked_team(t_team& team);

// What a team's emblem is made from.
struct t_emblem_fields {
    std::u16string country;
    int32_t national = 0;
    t_kit home;
};
// The country and home kit of every section of the team file of ext, by team number (the first
// section of a number counts), each value kept within its table, so that a team the game would
// refuse still has its emblem. A section with a NUL byte up to its home kit has none, as the
// lines after it are not where they belong. An empty map when the file cannot be read.
std::map<int32_t, t_emblem_fields> read_emblem_fields(const std::u16string& ext);

// Copies a file line by line, ending every line with CR LF, to destination (written through a
// temporary file), which takes the source's permission bits (see plat::write_file_atomic). Empty
// when done, else "Cannot read:" + source or "Cannot save:" + destination, the destination then
// as it was: the caller shows it and the game goes on.
std::string backup_file(const std::string& source, const std::string& destination);

// Rebuilds the team file of team.ext from its backup, with the team's section replaced by the
// team as it is in memory and every other byte copied. Sections begin and end only at lines
// that start with "#", as the reader finds them. Sets a goalkeeper's seven skills to 0.
// Empty when saved; otherwise the message of what failed (a backup that cannot be read or lacks
// the team's number, a team file that cannot be written, the disk full), the team file then as
// it was and the team kept in memory, so the caller can show it and let the user try again.
std::string save_team(t_team& team);

// Reads the team table of a language (index into the sorted language files) into team_tab
// and nations. The table keeps slots it does not reach, and every slot's avail.
int32_t load_team_table(int32_t language);
// The same from a named language file, for example "english.po" reads "data/tables/english.qzc".
int32_t load_team_table_file(const std::string& language_file);
// Reads "images/flags_t.txt" into flags_table.
int32_t load_flags_table();
// Reads and checks "data/calendars/calendars.bin" into calendar.
int32_t load_calendars();

// Where block n (league of n teams, 2..24) of the calendar starts: n(n-1)(n-2)/3.
inline int32_t calendar_start(int32_t n) { return n * (n - 1) * (n - 2) / 3; }
