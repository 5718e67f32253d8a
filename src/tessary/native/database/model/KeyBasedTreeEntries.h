// The entries of keyed tables (keynotes, classifications): each entry has a key and the key of its parent, empty
// for an entry at the top. A table's entries are loaded whole from an external resource and then read only.
//
//   KeynoteEntries entries;
//   entries.add(KeynoteEntry(AString(L"09"), AString(), AString(L"Finishes")));
//   entries.add(KeynoteEntry(AString(L"09.10"), AString(L"09"), AString(L"Plaster")));
//   entries.findEntry(AString(L"09.10"))->getParentKey();   // "09"
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/NativeFamily.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

TESSARY_NATIVE_COPYABLE(KeyBasedTreeEntriesIterator)

class KeyBasedTreeEntry : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(KeyBasedTreeEntry, AObject)

 public:
  KeyBasedTreeEntry() = default;
  KeyBasedTreeEntry(AString key, AString parentKey) : key_(std::move(key)), parentKey_(std::move(parentKey)) {}
  KeyBasedTreeEntry(const KeyBasedTreeEntry&) = default;
  const AString& getKey() const noexcept { return key_; }
  const AString& getParentKey() const noexcept { return parentKey_; }
  // A copy of the same class.
  virtual KeyBasedTreeEntry* duplicate() const { return new KeyBasedTreeEntry(*this); }

 private:
  AString key_;
  AString parentKey_;
};

class KeynoteEntry : public KeyBasedTreeEntry {
  TESSARY_NATIVE_CLASS(KeynoteEntry, KeyBasedTreeEntry)

 public:
  KeynoteEntry() = default;
  KeynoteEntry(AString key, AString parentKey, AString keynoteText)
      : KeyBasedTreeEntry(std::move(key), std::move(parentKey)), text_(std::move(keynoteText)) {}
  const AString& getKeynoteText() const noexcept { return text_; }
  KeyBasedTreeEntry* duplicate() const override { return new KeynoteEntry(*this); }

 private:
  AString text_;
};

class ClassificationEntry : public KeyBasedTreeEntry {
  TESSARY_NATIVE_CLASS(ClassificationEntry, KeyBasedTreeEntry)

 public:
  ClassificationEntry() = default;
  ClassificationEntry(AString key, AString parentKey, AString description)
      : KeyBasedTreeEntry(std::move(key), std::move(parentKey)), description_(std::move(description)) {}
  const AString& getDescription() const noexcept { return description_; }
  KeyBasedTreeEntry* duplicate() const override { return new ClassificationEntry(*this); }

 private:
  AString description_;
};

// Why an entry was left out of a table.
class KeyBasedTreeEntryError : public AObject {
  TESSARY_NATIVE_CLASS(KeyBasedTreeEntryError, AObject)

 public:
  KeyBasedTreeEntryError() = default;
  KeyBasedTreeEntryError(AString key, AString message) : key_(std::move(key)), message_(std::move(message)) {}
  KeyBasedTreeEntryError* __cloneForAPIOnly() const { return new KeyBasedTreeEntryError(*this); }
  const AString& getKey() const noexcept { return key_; }
  const AString& getMessage() const noexcept { return message_; }

 private:
  AString key_;
  AString message_;
};

// A table's entries by key; each is a copy that the table owns.
class KeyBasedTreeEntries : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(KeyBasedTreeEntries, AObject)

 public:
  KeyBasedTreeEntries() = default;
  KeyBasedTreeEntries(const KeyBasedTreeEntries&) = delete;
  KeyBasedTreeEntries& operator=(const KeyBasedTreeEntries&) = delete;

  // False, and nothing added, for a key that is there already.
  bool add(const KeyBasedTreeEntry& entry) {
    if (entries_.contains(entry.getKey())) return false;
    entries_.emplace(entry.getKey(), std::unique_ptr<KeyBasedTreeEntry>(entry.duplicate()));
    return true;
  }
  const KeyBasedTreeEntry* findEntry(const AString& key) const {
    auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : found->second.get();
  }
  int getCount() const noexcept { return static_cast<int>(entries_.size()); }
  // Calls visit for each entry, in key order.
  template <class F>
  void forEach(F&& visit) const {
    for (const auto& [key, entry] : entries_) visit(*entry);
  }

 private:
  std::map<AString, std::unique_ptr<KeyBasedTreeEntry>> entries_;
};

TESSARY_NATIVE_SUBCLASS(ClassificationEntries, KeyBasedTreeEntries)
TESSARY_NATIVE_SUBCLASS(KeynoteEntries, KeyBasedTreeEntries)

}  // namespace Norvale::Tessary::Native
