/*
 * Gathers declared files in a map by path and brings the output folder in line with it. The
 * reading calls run each source through `attempt`, so its SourceError ends up in `m_errors` while
 * the others go on. `dependOnCode` has to come before the `add` calls it is meant for, because
 * `add` mixes the current code fingerprint into the output. `build` comes last: it compares
 * fingerprints with the manifest and makes what differs on several threads.
 */
#include "packer/Pack.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "packer/Disk.h"
#include "packer/source/Json.h"
#include "packer/source/Pattern.h"

namespace kavo::packer {
namespace {

// Lists what the last build made, one "fingerprint path" a line.
constexpr const char* kManifest = "manifest.txt";
constexpr unsigned kMostThreads = 6;

std::size_t fingerprintOf(std::string_view bytes) {
    return std::hash<std::string_view>()(bytes);
}

std::string manifestLine(const std::string& path, std::size_t fingerprint) {
    return std::to_string(fingerprint) + ' ' + path;
}

// The threads draw indices from one counter, so each index is worked on once. They are joined when
// the vector goes, which is before `next` does. `work` must let no exception out, since that would
// end the program. An unknown core count of 0 gives one thread, 16 cores give six.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> threads(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

}  // namespace

void Pack::forEachFile(const std::string& folder, std::string_view suffix,
                       const std::function<void(const std::string&, const std::string&)>& read) {
    for (const std::string& name : disk::list(sourcePath(folder), suffix)) {
        attempt([&] { read(name, disk::read(sourcePath(folder + '/' + name))); });
    }
}

void Pack::forEachDocument(const std::string& folder, const std::function<void(const Value&)>& read) {
    forEachFile(folder, ".json", [&](const std::string& name, const std::string& text) {
        // The key keeps the subfolder: "shop/items.json" becomes "shop/items".
        read(Value().append(parseJson(text, sourcePath(folder + '/' + name)), name.substr(0, name.rfind('.'))));
    });
}

void Pack::forEachEntry(const std::string& folder, const std::function<void(const std::string&, const Value&)>& read) {
    forEachDocument(folder, [&](const Value& document) {
        if (!document.isObject()) document.fail("expected an object");
        for (const Value& entry : document.items()) {
            // Nested in the attempt for the whole document, so that a bad entry loses only itself
            // and not the entries after it.
            attempt([&] {
                for (const auto& [name, value] : expand(entry.key(), entry)) read(name, value);
            });
        }
    });
}

void Pack::dependOnCode(const std::vector<std::string>& folders) {
    std::string code;
    for (const std::string& folder : folders) {
        const std::string root = m_folders.code + '/' + folder + '/';
        // The list is sorted, so unchanged code gives the same text whatever order the file system
        // has.
        for (const std::string& name : disk::list(root)) code += disk::read(root + name);
    }
    m_codeFingerprint = fingerprintOf(code);
}

void Pack::add(const std::string& path, const std::string& where, std::string_view recipe, Maker make) {
    if (path.find("..") != std::string::npos) throw SourceError(where, path + " would leave the pack");
    const std::size_t content = fingerprintOf(recipe);
    const Output& output =
        m_outputs.try_emplace(path, Output{where, content, content ^ m_codeFingerprint, std::move(make)}).first->second;
    // Compares the recipes without the code, so that writers with different code folders may
    // declare the same file. The first declaration stays in either case, with its maker and
    // fingerprint.
    if (output.recipe != content) {
        noteError(where + ": " + path + " is defined differently at " + output.where);
    }
}

void Pack::addBytes(const std::string& path, const std::string& where, const std::string& bytes) {
    add(path, where, bytes, [bytes] { return bytes; });
}

void Pack::attempt(const std::function<void()>& work) {
    try {
        work();
    } catch (const SourceError& error) {
        noteError(error.what());
    }
}

void Pack::noteError(const std::string& message) {
    if (std::ranges::find(m_errors, message) == m_errors.end()) m_errors.push_back(message);
}

Pack::Summary Pack::build() {
    const std::vector<std::string> lines = split(disk::read(outputPath(kManifest)), '\n');
    const std::set<std::string> current(lines.begin(), lines.end());
    const std::vector<std::string> present = disk::list(m_folders.output);

    std::vector<Outputs::iterator> due;
    std::string manifest;
    for (auto output = m_outputs.begin(); output != m_outputs.end(); ++output) {
        const std::string line = manifestLine(output->first, output->second.fingerprint);
        // The search needs `present` sorted, as `disk::list` leaves it. A file that was deleted
        // since the last build is made again although the manifest still has its line.
        if (current.contains(line) && std::ranges::binary_search(present, output->first)) {
            manifest += line + '\n';
        } else {
            due.push_back(output);
        }
    }
    Summary summary{.kept = m_outputs.size() - due.size()};

    // Written before and after, so that an interrupted build vouches for no file that it may have changed.
    disk::write(outputPath(kManifest), manifest);
    // Only what was made gets its line, so a failed file is due again next time.
    for (const std::string& path : makeAll(due)) {
        manifest += manifestLine(path, m_outputs.at(path).fingerprint) + '\n';
        ++summary.made;
    }
    disk::write(outputPath(kManifest), manifest);

    // A source that could not be read has declared nothing, and its files are not stale for that.
    if (m_errors.empty()) summary.removed = removeUndeclared(present);
    return summary;
}

std::vector<std::string> Pack::makeAll(const std::vector<Outputs::iterator>& due) {
    std::vector<std::string> failures(due.size());
    // Each thread writes only the slots of the indices it drew, so the slots need no lock; an
    // empty one means success. Errors are noted after the threads are done, since `m_errors` has
    // no lock, and so come in path order.
    inParallel(due.size(), [&](std::size_t index) {
        const auto& [path, output] = *due[index];
        try {
            disk::write(outputPath(path), output.make());
        } catch (const SourceError& error) {
            failures[index] = error.what();
        } catch (const std::exception& error) {
            failures[index] = output.where + ": " + error.what();
        }
    });

    std::vector<std::string> made;
    for (std::size_t index = 0; index < due.size(); ++index) {
        if (failures[index].empty()) {
            made.push_back(due[index]->first);
        } else {
            noteError(failures[index]);
        }
    }
    return made;
}

std::size_t Pack::removeUndeclared(const std::vector<std::string>& present) const {
    std::size_t removed = 0;
    for (const std::string& path : present) {
        // Anything outside the two folders stays, the manifest among it.
        if (has(path) || !(path.starts_with("assets/") || path.starts_with("server/"))) continue;
        disk::remove(outputPath(path));
        ++removed;
    }
    return removed;
}

}  // namespace kavo::packer
