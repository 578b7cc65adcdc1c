// A pack in the making. Writers read its sources and declare its files; `build` then makes those that are out of date.
#pragma once

#include <functional>
#include <map>

#include "packer/source/Value.h"

namespace kavo::packer {

class Pack {
public:
    struct Folders {
        std::string sources;
        std::string output;
        // The packer's own source code.
        std::string code;
    };

    struct Summary {
        std::size_t made = 0;
        std::size_t kept = 0;
        std::size_t removed = 0;
    };

    // Gives a file's bytes. It runs later, on any thread, so it captures by value.
    using Maker = std::function<std::string()>;

    explicit Pack(Folders folders) : m_folders(std::move(folders)) {}

    // Calls `read` with the path and text of each source below `folder`. Here and in the two calls below, a
    // SourceError is noted and the next source goes on.
    void forEachFile(const std::string& folder, std::string_view suffix,
                     const std::function<void(const std::string& name, const std::string& text)>& read);
    // Calls `read` with each JSON document below `folder`; its key() is the file's name without ".json".
    void forEachDocument(const std::string& folder, const std::function<void(const Value&)>& read);
    // Calls `read` with each top-level member of those documents, its name expanded as a pattern.
    void forEachEntry(const std::string& folder, const std::function<void(const std::string&, const Value&)>& read);
    // How messages name a source.
    std::string sourcePath(const std::string& name) const { return m_folders.sources + '/' + name; }

    // The files declared from now on are made anew when the code in one of these folders of the packer changes.
    void dependOnCode(const std::vector<std::string>& folders);

    // Declares "assets/..." or "server/...". `recipe` is any text that decides the file's content; the same path with
    // another recipe is an error.
    void add(const std::string& path, const std::string& where, std::string_view recipe, Maker make);
    // For a file that is cheap to make.
    void addBytes(const std::string& path, const std::string& where, const std::string& bytes);
    bool has(const std::string& path) const { return m_outputs.contains(path); }

    // Runs `work` and notes the SourceError that it may throw.
    void attempt(const std::function<void()>& work);
    const std::vector<std::string>& errors() const { return m_errors; }

    // Also removes the files that nothing declares any more.
    Summary build();

private:
    struct Output {
        std::string where;
        std::size_t recipe;
        // Of the recipe and the code together.
        std::size_t fingerprint;
        Maker make;
    };
    using Outputs = std::map<std::string, Output>;

    std::string outputPath(const std::string& path) const { return m_folders.output + '/' + path; }
    void noteError(const std::string& message);
    // Gives the paths of those that could be made.
    std::vector<std::string> makeAll(const std::vector<Outputs::iterator>& due);
    std::size_t removeUndeclared(const std::vector<std::string>& present) const;

    Folders m_folders;
    std::size_t m_codeFingerprint = 0;
    Outputs m_outputs;
    std::vector<std::string> m_errors;
};

}  // namespace kavo::packer
