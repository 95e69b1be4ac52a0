// TList: the list every entity kind lives in.
//
// Elements are held by shared ownership, so an object removed with its
// hapus stays valid while anything else still holds it. A walk (range-for
// or the lstEnumerate trio) survives any change during it:
//  - an element removed during the walk, the current one included, is not
//    visited afterwards (if it was not visited yet it is skipped);
//  - an element appended during the walk is visited by that walk, after the
//    elements that were there before (as a linked list walked by its links);
//  - clearing the list during a walk ends it.
#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <class T>
class TList {
 public:
  using Ptr = std::shared_ptr<T>;

  struct Entry {
    Ptr obj;
    bool alive;
  };
  struct State {
    std::vector<Entry> items;
    int alive = 0;
    int walks = 0;
    unsigned clearGen = 0;
  };
 public:

  TList() : s_(std::make_shared<State>()) {}
  TList(const TList&) = delete;
  TList& operator=(const TList&) = delete;

  void addLast(const Ptr& obj) {
    if (!obj) return;
    s_->items.push_back({obj, true});
    ++s_->alive;
  }
  // Removes the first live entry holding obj; true when found.
  bool remove(const T* obj) {
    for (auto& e : s_->items) {
      if (e.alive && e.obj.get() == obj) {
        e.alive = false;
        --s_->alive;
        compact();
        return true;
      }
    }
    return false;
  }
  bool remove(const Ptr& obj) { return remove(obj.get()); }
  void clear() {
    s_->alive = 0;
    if (s_->walks > 0) ++s_->clearGen;   // a clear ends the walks under way
    s_->items.clear();
  }
  int count() const { return s_->alive; }
  bool empty() const { return s_->alive == 0; }
  bool contains(const T* obj) const {
    for (auto& e : s_->items)
      if (e.alive && e.obj.get() == obj) return true;
    return false;
  }
  Ptr first() const {
    for (auto& e : s_->items)
      if (e.alive) return e.obj;
    return nullptr;
  }
  Ptr last() const {
    for (auto it = s_->items.rbegin(); it != s_->items.rend(); ++it)
      if (it->alive) return it->obj;
    return nullptr;
  }
  // A snapshot of the live elements, in order.
  std::vector<Ptr> toVector() const {
    std::vector<Ptr> v;
    for (auto& e : s_->items)
      if (e.alive) v.push_back(e.obj);
    return v;
  }
  void copyFrom(const TList& other) {
    clear();
    for (auto& p : other.toVector()) addLast(p);
  }

  // --- walking -----------------------------------------------------------
  // A walk under way without a walk object: no compaction until it ends.
  struct Open {
    State& s;
    explicit Open(State& st) : s(st) { ++s.walks; }
    ~Open() {
      if (--s.walks == 0) TList::compactState(s);
    }
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;
  };
  class Walk {
   public:
    explicit Walk(std::shared_ptr<typename TList::State> s) : s_(std::move(s)) {
      ++s_->walks;
      gen_ = s_->clearGen;
    }
    ~Walk() {
      if (--s_->walks == 0) TList::compactState(*s_);
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    bool hasNext() {
      if (gen_ != s_->clearGen) return false;
      while (pos_ < s_->items.size() && !s_->items[pos_].alive) ++pos_;
      return pos_ < s_->items.size();
    }
    Ptr next() {
      if (!hasNext()) return nullptr;
      return s_->items[pos_++].obj;
    }

   private:
    std::shared_ptr<typename TList::State> s_;
    size_t pos_ = 0;
    unsigned gen_ = 0;
  };

  // A range-for's walk, by the rules above. It holds the list's state, not
  // the element it stands on: a removed element stays in the state until
  // the walk ends, and the body holds what it took with *it. So a step
  // copies no pointer and a walk allocates nothing (these walks run for
  // every weapon over every boar, every frame).
  class iterator {
   public:
    iterator() = default;
    explicit iterator(const std::shared_ptr<State>& s) : s_(s), gen_(s->clearGen) {
      ++s_->walks;
      skip();
    }
    iterator(const iterator& o) : s_(o.s_), pos_(o.pos_), gen_(o.gen_) {
      if (s_) ++s_->walks;
    }
    iterator& operator=(const iterator& o) {
      iterator held(o);
      std::swap(s_, held.s_);
      std::swap(pos_, held.pos_);
      std::swap(gen_, held.gen_);
      return *this;
    }
    ~iterator() {
      if (s_ && --s_->walks == 0) TList::compactState(*s_);
    }
    Ptr operator*() const { return at() ? s_->items[pos_].obj : nullptr; }
    T* operator->() const { return at() ? s_->items[pos_].obj.get() : nullptr; }
    iterator& operator++() {
      ++pos_;
      skip();
      return *this;
    }
    bool operator!=(const iterator& o) const { return current() != o.current(); }
    bool operator==(const iterator& o) const { return current() == o.current(); }

   private:
    bool at() const { return s_ && gen_ == s_->clearGen && pos_ < s_->items.size(); }
    void skip() {
      if (!s_ || gen_ != s_->clearGen) return;
      while (pos_ < s_->items.size() && !s_->items[pos_].alive) ++pos_;
    }
    const T* current() const { return at() ? s_->items[pos_].obj.get() : nullptr; }
    std::shared_ptr<State> s_;
    size_t pos_ = 0;
    unsigned gen_ = 0;
  };
  // The first live element, in walk order, that `pred` takes; the walk
  // rules above hold, but nothing is allocated and no pointer is copied per
  // element (pred gets a reference): for searches run many times a frame.
  // As the element is not held while pred runs, pred must not clear the list.
  template <class Pred> Ptr findFirst(Pred pred) const {
    State& s = *s_;
    Open open(s);
    const unsigned gen = s.clearGen;
    for (size_t i = 0; gen == s.clearGen && i < s.items.size(); ++i) {
      if (!s.items[i].alive) continue;
      T& obj = *s.items[i].obj;
      if (pred(obj)) return gen == s.clearGen && i < s.items.size() ? s.items[i].obj : nullptr;
    }
    return nullptr;
  }
  // Walks the list as a range-for does, calling act(ptr) on each live
  // element that take(element) accepts; only those are held (while act
  // runs), so a walk that passes most by costs no pointer copies. take must
  // not clear the list.
  template <class Take, class Act> void forEachTaken(Take take, Act act) const {
    State& s = *s_;
    Open open(s);
    const unsigned gen = s.clearGen;
    for (size_t i = 0; gen == s.clearGen && i < s.items.size(); ++i) {
      if (!s.items[i].alive || !take(static_cast<const T&>(*s.items[i].obj))) continue;
      const Ptr held = s.items[i].obj;
      act(held);
    }
  }
  iterator begin() const { return iterator(s_); }
  iterator end() const { return iterator(); }
  std::shared_ptr<Walk> walk() const { return std::make_shared<Walk>(s_); }

  friend class Walk;
  static void compactState(State& s) {
    if (s.walks > 0 || s.items.size() == static_cast<size_t>(s.alive)) return;   // nothing to drop
    s.items.erase(std::remove_if(s.items.begin(), s.items.end(),
                                 [](const Entry& e) { return !e.alive; }),
                  s.items.end());
  }
  void compact() { compactState(*s_); }
  std::shared_ptr<State> s_;
};

// The list operations under the names the game's design uses.
// A new, empty list (the list is not copyable; the result is built in place).
template <class T> TList<T> lstCreate() { return TList<T>(); }
template <class T> void lstAddLast(TList<T>& l, const std::shared_ptr<T>& o) { l.addLast(o); }
template <class T> bool lstRemove(TList<T>& l, const T* o) { return l.remove(o); }
template <class T> void lstClear(TList<T>& l) { l.clear(); }
template <class T> int lstCount(const TList<T>& l) { return l.count(); }
template <class T> void lstCopy(TList<T>& to, const TList<T>& from) { to.copyFrom(from); }
template <class T> std::shared_ptr<typename TList<T>::Walk> lstEnumerate(const TList<T>& l) { return l.walk(); }
template <class W> bool lstEnumHasNext(const std::shared_ptr<W>& w) { return w->hasNext(); }
template <class W> auto lstEnumNextObject(const std::shared_ptr<W>& w) { return w->next(); }
