#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tavimar::data {

// A place in the file system as it is named: "draws.dat", "../b", "/home/a/draws.dat", "/".
// The first answers are read from the text alone; the rest ask the system. Plain POSIX calls,
// not std::filesystem: its code would be the largest part of what start-up adds to memory.
class Path {
 public:
  Path() = default;
  explicit Path(std::string text) : text_(std::move(text)) {}

  const std::string& Text() const { return text_; }
  bool operator==(const Path&) const = default;

  // The folder that holds it: the text before its last slash; "/" for what is in the root, "."
  // for a name alone. A path that ends in a slash names a folder itself and has no name of its
  // own: "a/b/" is in "a/b", as "/" is in "/".
  Path Folder() const;
  // What it is called: the text after its last slash, empty for "/" and for "a/b/".
  std::string Name() const;
  // `name` (or a path of several names) in this folder: a slash between them unless the folder
  // ends in one.
  Path Joined(std::string_view name) const;
  // Where `target` leads when a symbolic link here holds it: an absolute target as it is, a
  // relative one read from this path's folder ("a/link" beside "b" is "a/b", "link" beside "b"
  // is "b").
  Path Beside(std::string_view target) const;

  // The same place from the root: as it is where it starts there, else in the working folder.
  // None, with errno set, when the working folder cannot be found.
  std::optional<Path> FromRoot() const;
  // Where it is canonically: its folder from the root with every link, "." and ".." resolved,
  // and its name as it is, so that two names of one place give one path whether the place is
  // there yet or not. The name itself is not followed: a link there is where the link is (what it
  // leads to is LinkTarget). A path with no name or the name "." or ".." is a folder, resolved
  // whole. None, with errno set, when the folder is not there, is no folder or cannot be entered.
  std::optional<Path> Canonical() const;
  // Where the symbolic link here leads (Beside its target). None, with errno set, when there is
  // no link here or it cannot be read.
  std::optional<Path> LinkTarget() const;

  // Whether a folder is what opening it finds: links followed.
  bool IsFolder() const;
  // Whether the entry under this name is itself a folder; a link to one is not, since a rename
  // onto the name replaces the link.
  bool EntryIsFolder() const;

 private:
  std::string text_;
};

}  // namespace tavimar::data
