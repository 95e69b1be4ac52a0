// TList: shared ownership and walks that survive changes made during them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lst.h"

namespace {
struct Obj {
  int id;
};
using List = TList<Obj>;

std::shared_ptr<Obj> add(List& l, int id) {
  auto o = std::make_shared<Obj>(Obj{id});
  l.addLast(o);
  return o;
}
std::vector<int> ids(const List& l) {
  std::vector<int> v;
  for (auto o : l) v.push_back(o->id);
  return v;
}
}  // namespace

TEST(TList, RemovalDuringAWalk) {
  // (remove when visiting, which one) -> what the walk visits, what is left
  struct Case {
    int at;
    int offset;   // 0 current, +1 next, -1 previous
    std::vector<int> visited;
    std::vector<int> left;
  } cases[] = {
      {2, 0, {1, 2, 3, 4}, {1, 3, 4}},
      {2, +1, {1, 2, 4}, {1, 2, 4}},
      {2, -1, {1, 2, 3, 4}, {2, 3, 4}},
      {4, 0, {1, 2, 3, 4}, {1, 2, 3}},
      {1, 0, {1, 2, 3, 4}, {2, 3, 4}},
      {3, +1, {1, 2, 3}, {1, 2, 3}},
  };
  for (auto& c : cases) {
    List l;
    std::vector<std::shared_ptr<Obj>> objs;
    for (int i = 1; i <= 4; ++i) objs.push_back(add(l, i));
    std::vector<int> visited;
    for (auto o : l) {
      visited.push_back(o->id);
      if (o->id == c.at) l.remove(objs[c.at - 1 + c.offset].get());
    }
    EXPECT_EQ(visited, c.visited) << "at " << c.at << " offset " << c.offset;
    EXPECT_EQ(ids(l), c.left);
  }
}

TEST(TList, AppendsDuringAWalkAreVisited) {
  List l;
  add(l, 1);
  add(l, 2);
  std::vector<int> visited;
  for (auto o : l) {
    visited.push_back(o->id);
    if (o->id < 3) add(l, o->id + 10);
  }
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 11, 12}));
  EXPECT_EQ(l.count(), 4);
}

TEST(TList, RemoveLastThenAppendInTheSameWalk) {
  List l;
  auto a = add(l, 1);
  std::vector<int> visited;
  for (auto o : l) {
    visited.push_back(o->id);
    if (o->id == 1) {
      l.remove(a.get());
      add(l, 2);
    }
  }
  EXPECT_EQ(visited, (std::vector<int>{1, 2}));
  EXPECT_EQ(ids(l), (std::vector<int>{2}));
}

TEST(TList, ClearDuringAWalkEndsIt) {
  List l;
  for (int i = 1; i <= 3; ++i) add(l, i);
  std::vector<int> visited;
  for (auto o : l) {
    visited.push_back(o->id);
    l.clear();
  }
  EXPECT_EQ(visited, (std::vector<int>{1}));
  EXPECT_TRUE(l.empty());
  add(l, 9);
  EXPECT_EQ(ids(l), (std::vector<int>{9}));
}

TEST(TList, RemovedObjectStaysValidWhileHeld) {
  List l;
  std::weak_ptr<Obj> weak;
  {
    auto o = add(l, 5);
    weak = o;
    for (auto x : l) {
      l.remove(x.get());
      EXPECT_EQ(x->id, 5);   // still alive inside the walk
    }
    EXPECT_FALSE(weak.expired());   // we still hold it
  }
  EXPECT_TRUE(weak.expired());
}

TEST(TList, NestedWalksAndTheEnumeratorTrio) {
  List l;
  for (int i = 1; i <= 3; ++i) add(l, i);
  int pairs = 0;
  for (auto a : l)
    for (auto b : l) {
      (void)a;
      (void)b;
      ++pairs;
    }
  EXPECT_EQ(pairs, 9);
  auto e = lstEnumerate(l);
  std::vector<int> seen;
  while (lstEnumHasNext(e)) {
    auto o = lstEnumNextObject(e);
    seen.push_back(o->id);
    if (o->id == 1) lstRemove(l, o.get());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(lstCount(l), 2);
  List copy = lstCreate<Obj>();
  EXPECT_EQ(lstCount(copy), 0);
  lstCopy(copy, l);
  EXPECT_EQ(ids(copy), (std::vector<int>{2, 3}));
  lstClear(copy);
  EXPECT_EQ(lstCount(copy), 0);
  EXPECT_EQ(lstCount(l), 2);   // a copy shares the objects, not the list
  EXPECT_FALSE(l.remove(static_cast<const Obj*>(nullptr)));
}

// findFirst answers as a range-for that stops at the first match would,
// also when the search changes the list or runs inside another walk.
TEST(TList, FindFirstMatchesTheFirstInWalkOrder) {
  struct Case {
    const char* what;
    int removeWhenAt;   // 0: none; removes the element after it
    int appendWhenAt;   // 0: none; appends id 10 + it
    int wanted;         // the id that matches (ids 1-4, appended 11-14)
    int found;          // what the search gives, 0 none
  } cases[] = {
      {"plain", 0, 0, 3, 3},
      {"none match", 0, 0, 99, 0},
      {"the wanted one removed on the way", 2, 0, 3, 0},
      {"appended on the way is reached", 0, 2, 12, 12},
      {"removed and appended on the way", 2, 2, 12, 12},
  };
  for (bool insideWalk : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (insideWalk ? ", inside a walk" : ""));
      // Each way searches a fresh list; both must meet the same element, after the same visits.
      auto search = [&](bool byFind) {
        List l;
        std::vector<std::shared_ptr<Obj>> objs;
        for (int i = 1; i <= 4; ++i) objs.push_back(add(l, i));
        // A removal made before, inside an outer walk: a dead entry still held.
        std::shared_ptr<List::Walk> outer;
        if (insideWalk) {
          outer = l.walk();
          l.remove(objs[0].get());
        }
        std::vector<int> visited;
        auto test = [&](const Obj& o) {
          visited.push_back(o.id);
          if (o.id == c.removeWhenAt && o.id < 4) l.remove(objs[o.id].get());
          if (o.id == c.appendWhenAt) add(l, 10 + o.id);
          return o.id == c.wanted;
        };
        std::shared_ptr<Obj> found;
        if (byFind) {
          found = l.findFirst(test);
        } else {
          for (auto o : l)
            if (test(*o)) {
              found = o;
              break;
            }
        }
        if (!insideWalk) {
          EXPECT_EQ(l.s_->items.size(), static_cast<size_t>(l.count())) << "compacted after";
        }
        return std::make_pair(found ? found->id : 0, visited);
      };
      const auto byWalk = search(false), byFind = search(true);
      EXPECT_EQ(byFind.first, byWalk.first);
      EXPECT_EQ(byFind.second, byWalk.second);
      EXPECT_EQ(byFind.first, c.found);
    }
  }
}

// forEachTaken runs what a filtered range-for runs, in the same order, under
// the changes the run itself makes; only the taken elements are held.
TEST(TList, ForEachTakenRunsWhatAFilteredWalkRuns) {
  enum Does { NOTHING, REMOVES_NEXT, REMOVES_ITSELF, APPENDS, CLEARS };
  struct Case {
    const char* what;
    int at;   // the id whose run does it
    Does does;
  } cases[] = {
      {"plain", 0, NOTHING},
      {"a run removes the next taken one", 2, REMOVES_NEXT},
      {"a run removes itself", 4, REMOVES_ITSELF},
      {"a run appends one that is taken", 2, APPENDS},
      {"a run clears the list", 4, CLEARS},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto runAll = [&](bool taken) {
      List l;
      std::vector<std::shared_ptr<Obj>> objs;
      for (int i = 1; i <= 6; ++i) objs.push_back(add(l, i));
      std::vector<int> ran;
      auto take = [](const Obj& o) { return o.id % 2 == 0; };   // the evens
      auto act = [&](const std::shared_ptr<Obj>& o) {
        ran.push_back(o->id);
        if (o->id != c.at) return;
        if (c.does == REMOVES_NEXT) l.remove(objs[o->id + 1].get());
        if (c.does == REMOVES_ITSELF) l.remove(o.get());
        if (c.does == APPENDS) add(l, 10);
        if (c.does == CLEARS) {
          objs.clear();
          l.clear();
          EXPECT_EQ(o->id, c.at) << "held while it runs";
        }
      };
      if (taken) {
        l.forEachTaken(take, act);
      } else {
        for (auto o : l)
          if (take(*o)) act(o);
      }
      return std::make_pair(ran, ids(l));
    };
    const auto byWalk = runAll(false), byTaken = runAll(true);
    EXPECT_EQ(byTaken.first, byWalk.first);
    EXPECT_EQ(byTaken.second, byWalk.second);
  }
}
