#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace tindrel::ecs {

class Entity;

// Which entities a group holds: all of some component indices, any of others,
// none of a third set. Two matchers with the same sets are equal, whatever the
// order the indices were given in, and share one group in a context.
class Matcher {
public:
    static Matcher AllOf(std::initializer_list<int> indices);
    static Matcher AllOf(const std::vector<int>& indices);
    // Each given matcher must name exactly one component.
    static Matcher AllOf(std::initializer_list<Matcher> matchers);
    static Matcher AnyOf(std::initializer_list<int> indices);
    static Matcher AnyOf(const std::vector<int>& indices);
    static Matcher AnyOf(std::initializer_list<Matcher> matchers);

    // This matcher with a none-of part added.
    Matcher NoneOf(std::initializer_list<int> indices) const;
    Matcher NoneOf(const std::vector<int>& indices) const;
    Matcher NoneOf(std::initializer_list<Matcher> matchers) const;

    bool Matches(const Entity& entity) const;

    const std::vector<int>& allOfIndices() const { return _allOf; }
    const std::vector<int>& anyOfIndices() const { return _anyOf; }
    const std::vector<int>& noneOfIndices() const { return _noneOf; }
    // Every index the matcher looks at: the components whose changes can move an entity in or out.
    const std::vector<int>& indices() const { return _indices; }

    // Names to print with; the array must outlive the matcher (the lookups' arrays live for the run).
    void SetComponentNames(const std::vector<std::string>* names) { _componentNames = names; }
    const std::vector<std::string>* componentNames() const { return _componentNames; }
    std::string ToString() const;

    bool operator==(const Matcher& other) const;
    std::size_t Hash() const;

private:
    Matcher() = default;
    static std::vector<int> Normalize(std::vector<int> indices);
    static std::vector<int> Merge(std::initializer_list<Matcher> matchers, const std::vector<std::string>** names);
    void UpdateIndices();

    std::vector<int> _allOf;
    std::vector<int> _anyOf;
    std::vector<int> _noneOf;
    std::vector<int> _indices;
    const std::vector<std::string>* _componentNames = nullptr;
};

struct MatcherHash {
    std::size_t operator()(const Matcher& matcher) const { return matcher.Hash(); }
};

}  // namespace tindrel::ecs
