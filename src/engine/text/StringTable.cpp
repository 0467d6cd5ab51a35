#include "engine/text/StringTable.h"

#include <csetjmp>
#include <system_error>

#include <gettext-po.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/Log.h"

namespace engine {

namespace {

// GNU's reader reports problems through a handler that must not return on a
// fatal error; the reader is left by a jump back to ReadPo, which has nothing
// to unwind. One file is read at a time, on the main thread.
struct ReadProblems {
    // Collected errors, joined by "; ". ReadPo takes a non-empty text as failure.
    std::string text;
    std::jmp_buf fatal;
};
// The callbacks receive no user pointer, so this is how they find the read in progress. It is set
// just while ReadPo calls the reader.
ReadProblems* current = nullptr;

void Note(int severity, const char* filename, std::size_t line, const char* message) {
    // Warnings are dropped here; recording them would make ReadPo reject the file.
    if (severity == PO_SEVERITY_WARNING) return;
    if (!current->text.empty()) current->text += "; ";
    current->text += std::string(filename ? filename : "?") + ":" + std::to_string(line) + ": " + (message ? message : "");
}

void OnProblem(int severity, po_message_t, const char* filename, std::size_t line, std::size_t, int,
               const char* message) {
    Note(severity, filename, line, message);
    // Note has returned by now, so its temporary strings are gone before the jump skips the frames
    // between here and ReadGuarded.
    if (severity == PO_SEVERITY_FATAL_ERROR) std::longjmp(current->fatal, 1);
}

void OnProblemPair(int severity, po_message_t, const char* filename1, std::size_t line1, std::size_t, int,
                   const char* message1, po_message_t, const char*, std::size_t, std::size_t, int,
                   const char* message2) {
    // The joined string is a temporary that dies at the end of this statement, ahead of the jump.
    // The position logged is that of the first message.
    Note(severity, filename1, line1, (std::string(message1 ? message1 : "") + " " + (message2 ? message2 : "")).c_str());
    if (severity == PO_SEVERITY_FATAL_ERROR) std::longjmp(current->fatal, 1);
}

const po_xerror_handler kHandler{OnProblem, OnProblemPair};

// Holds no local that the jump could leave stale.
po_file_t ReadGuarded(const char* path, ReadProblems& problems) {
    // setjmp gives 0 on the direct call and 1 when a callback jumps back. The jump is valid only
    // while this frame is live, which holds during po_file_read.
    if (setjmp(problems.fatal) != 0) return nullptr;
    return po_file_read(path, &kHandler);
}

// Null when the file could not be read or had errors (`problems` says why).
po_file_t ReadPo(const char* path, ReadProblems& problems) {
    current = &problems;
#if defined(__SANITIZE_ADDRESS__)
    // GNU's reader keeps some of what its parser allocates after po_file_free, and
    // the leak checker's fast stacks end inside the library, so they cannot tell
    // those strings apart from ours: what the read allocates is not counted.
    __lsan_disable();
#endif
    po_file_t file = ReadGuarded(path, problems);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
    current = nullptr;
    if (file && !problems.text.empty()) {
        po_file_free(file);
        file = nullptr;
    }
    if (!file && problems.text.empty()) problems.text = "unreadable";
    return file;
}

}  // namespace

StringTable StringTable::LoadFolder(const std::filesystem::path& folder) {
    StringTable table;
    std::error_code error;
    // With the error code a folder that cannot be opened gives an empty range instead of throwing,
    // and the table comes back empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // The file name is the language: "pt_BR.po" fills "pt_BR". A file that fails is logged by
        // LoadFile and the rest still load.
        if (entry.path().extension() == ".po") table.LoadFile(entry.path().stem().string(), entry.path());
    }
    if (error) Log::Error("no string tables in '" + folder.string() + "': " + error.message() + "; texts show their keys");
    return table;
}

bool StringTable::LoadFile(const std::string& language, const std::filesystem::path& file) {
    // Dropping the old table first means a reload keeps no stale keys, and a failed one leaves the
    // language without a table, so Get falls back.
    tables_.erase(language);
    ReadProblems problems;
    po_file_t po = ReadPo(file.c_str(), problems);
    if (!po) {
        Log::Error("string table '" + file.string() + "' is not read (" + problems.text + "): " + language +
                   " shows the " + kFallbackLanguage + " texts");
        return false;
    }
    // Creates the table even if no entry qualifies, so the language is still listed by Languages.
    Entries& entries = tables_[language];
    po_message_iterator_t it = po_message_iterator(po, nullptr);
    while (po_message_t message = po_next_message(it)) {
        // The key is the message context, not the msgid. Entries without one are skipped, which
        // includes the usual file header.
        const char* key = po_message_msgctxt(message);
        const char* text = po_message_msgstr(message);
        // An untranslated or fuzzy entry is no text of the language: it falls back.
        if (!key || po_message_is_obsolete(message) || po_message_is_fuzzy(message) || !text || !*text) continue;
        // A later entry with the same key replaces the earlier one. The strings belong to `po`, so
        // they are copied before it is freed.
        entries.insert_or_assign(key, text);
    }
    po_message_iterator_free(it);
    po_file_free(po);
    return true;
}

// The pointer refers into the table and dies when LoadFile runs again for that language.
const std::string* StringTable::Find(std::string_view language, std::string_view key) const {
    auto table = tables_.find(language);
    if (table == tables_.end()) return nullptr;
    auto entry = table->second.find(key);
    return entry == table->second.end() ? nullptr : &entry->second;
}

std::string StringTable::Get(std::string_view language, std::string_view key) const {
    if (const std::string* text = Find(language, key)) return *text;
    std::string missing = std::string(language) + "/" + std::string(key);
    // The insert succeeds the first time alone, so a text asked for on each frame is logged once
    // per language and key.
    if (reported_.insert(missing).second) {
        Log::Warning("no text '" + std::string(key) + "' in the " + std::string(language) + " string table");
    }
    // When the asked language is itself the fallback, this misses again and the key is returned.
    if (const std::string* text = Find(kFallbackLanguage, key)) return *text;
    return std::string(key);
}

std::vector<std::string> StringTable::Languages() const {
    std::vector<std::string> languages;
    for (const auto& [language, entries] : tables_) languages.push_back(language);
    return languages;
}

std::vector<std::string> StringTable::Keys(std::string_view language) const {
    std::vector<std::string> keys;
    // An unknown language gives an empty list.
    if (auto table = tables_.find(language); table != tables_.end()) {
        for (const auto& [key, text] : table->second) keys.push_back(key);
    }
    return keys;
}

// Value number n replaces the first "{n}" in the text: "{0}/{1}" with "3" and "10" gives "3/10". A
// value without a mark is ignored, and a mark without a value stays visible.
std::string WithValues(std::string text, std::initializer_list<std::string_view> values) {
    std::size_t index = 0;
    for (std::string_view value : values) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        if (std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace engine
