// The packer's few dealings with the file system.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kavo::packer::disk {

// Empty when the file cannot be read.
std::string read(const std::string& path);
// Makes the folders above it and replaces the file whole; throws on failure.
void write(const std::string& path, std::string_view bytes);
void remove(const std::string& path);
// The files anywhere below `folder` whose names end in `suffix`, relative to it and sorted.
std::vector<std::string> list(const std::string& folder, std::string_view suffix = {});

}  // namespace kavo::packer::disk
