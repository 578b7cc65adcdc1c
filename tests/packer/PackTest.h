// Builds a pack from sources that the test writes.
#pragma once

#include <gmock/gmock.h>

#include "packer/Disk.h"
#include "packer/Pack.h"
#include "packer/Writers.h"
#include "support/TempFolder.h"

namespace kavo::test {

class PackTest : public testing::Test {
protected:
    void source(const std::string& name, std::string_view text) { packer::disk::write(m_folder / "in/" + name, text); }
    std::string asset(const std::string& name) const { return packer::disk::read(m_folder / "out/assets/" + name); }

    packer::Pack::Summary build() {
        packer::Pack pack({m_folder / "in", m_folder / "out", m_folder / "code"});
        packer::runWriters(pack);
        const packer::Pack::Summary summary = pack.build();
        m_errors.clear();
        for (const std::string& error : pack.errors()) m_errors += error + '\n';
        return summary;
    }

    TempFolder m_folder;
    // Of the last build, one a line.
    std::string m_errors;
};

}  // namespace kavo::test
