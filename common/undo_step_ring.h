#pragma once
// The undo ring both editors keep: the last few editing steps of the program, whichever window
// made them. Each step remembers the store it was made for (a drawing's or a board's, or the
// library editor's), and a window takes back only its own store's steps: an undo in one
// window neither writes into another's store nor loses the other's steps. When the ring is
// full the oldest step falls off, whosever it is.
//
// Entry is the editor's own step record; it must be default-constructible and movable, and a
// default-constructed entry must own nothing.

#include <array>
#include <optional>
#include <utility>

template <class Entry, class Owner, int Steps>
struct UndoStepRing {
    std::array<Entry, Steps> entries{};
    std::array<const Owner*, Steps> owners{};
    int head = 0;   // the slot the next step writes
    int depth = 0;  // steps on the ring, of every owner

    // The slot for a new step of `owner`, emptied first (a step past the last slot drops the
    // oldest one).
    Entry& push(const Owner* owner)
    {
        const auto slot = static_cast<size_t>(head);
        entries[slot] = Entry{};
        owners[slot] = owner;
        head = (head + 1) % Steps;
        depth = depth + 1 < Steps ? depth + 1 : Steps;
        return entries[slot];
    }

    // The newest step of any owner, or null.
    Entry* newest() { return depth == 0 ? nullptr : &entries[slotOfAge(0)]; }
    const Owner* newestOwner() const { return depth == 0 ? nullptr : owners[slotOfAge(0)]; }

    // Drops the newest step of any owner (an operation that turned out to change nothing).
    void dropNewest()
    {
        if (depth > 0)
            removeAge(0);
    }

    bool holdsStepOf(const Owner* owner) const { return newestAgeOf(owner) >= 0; }

    // Takes `owner`'s newest step off the ring; the steps of other owners keep their order.
    std::optional<Entry> takeNewestOf(const Owner* owner)
    {
        const int age = newestAgeOf(owner);
        if (age < 0)
            return std::nullopt;
        std::optional<Entry> taken(std::move(entries[slotOfAge(age)]));
        removeAge(age);
        return taken;
    }

    // Drops every step of `owner`: its store is cleared, renumbered or closed (a store opened
    // later at the same address must not reach them).
    void dropStepsOf(const Owner* owner)
    {
        for (int age = newestAgeOf(owner); age >= 0; age = newestAgeOf(owner))
            removeAge(age);
    }

    void clear()
    {
        for (Entry& e : entries)
            e = Entry{};
        owners.fill(nullptr);
        head = 0;
        depth = 0;
    }

private:
    // The slot of the step `age` steps older than the newest (age 0 is the newest).
    size_t slotOfAge(int age) const { return static_cast<size_t>((head + 2 * Steps - 1 - age) % Steps); }

    int newestAgeOf(const Owner* owner) const
    {
        for (int age = 0; age < depth; ++age)
            if (owners[slotOfAge(age)] == owner)
                return age;
        return -1;
    }

    // Takes one step out; the newer ones close the gap.
    void removeAge(int age)
    {
        for (int a = age; a > 0; --a) {
            entries[slotOfAge(a)] = std::move(entries[slotOfAge(a - 1)]);
            owners[slotOfAge(a)] = owners[slotOfAge(a - 1)];
        }
        entries[slotOfAge(0)] = Entry{};
        owners[slotOfAge(0)] = nullptr;
        head = static_cast<int>(slotOfAge(0));
        --depth;
    }
};
