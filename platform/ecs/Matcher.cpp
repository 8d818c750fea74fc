/*
 * Builds matchers from component indices or from other matchers, and tests entities against them.
 * The static factories fill one set, the const NoneOf overloads extend a copy, and the overloads
 * that take matchers first flatten them through Merge. Each path ends in the overload taking a
 * vector, which sorts the set it fills and then rebuilds the combined index list. Equality,
 * hashing and printing rely on that sorted form.
 */
#include "platform/ecs/Matcher.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/ecs/Entity.h"

namespace tindrel::ecs {

std::vector<int> Matcher::Normalize(std::vector<int> indices) {
    std::sort(indices.begin(), indices.end());
    // std::unique drops only adjacent repeats, so the sort has to come first: {5, 2, 5} becomes
    // {2, 5, 5}, then {2, 5}.
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

// Returns the indices in the order given, repeats included; the factory that receives them
// normalizes. The caller must start *names at null, since the first matcher that has names
// supplies them and later ones are ignored.
std::vector<int> Matcher::Merge(std::initializer_list<Matcher> matchers, const std::vector<std::string>** names) {
    std::vector<int> indices;
    for (const Matcher& matcher : matchers) {
        // A wider matcher would silently change meaning here (an any-of turned into an all-of).
        if (matcher._indices.size() != 1) {
            throw core::ArgumentException("[Matcher] A matcher combined into another must name exactly one component, not " +
                                              matcher.ToString() + ".",
                                          "matchers");
        }
        indices.push_back(matcher._indices.front());
        if (*names == nullptr) *names = matcher._componentNames;
    }
    return indices;
}

// Must run after any change to the three sets. All of {2, 5} with none of {1, 5} gives {1, 2, 5}.
void Matcher::UpdateIndices() {
    std::vector<int> all = _allOf;
    all.insert(all.end(), _anyOf.begin(), _anyOf.end());
    all.insert(all.end(), _noneOf.begin(), _noneOf.end());
    _indices = Normalize(std::move(all));
}

Matcher Matcher::AllOf(std::initializer_list<int> indices) { return AllOf(std::vector<int>(indices)); }

Matcher Matcher::AllOf(const std::vector<int>& indices) {
    Matcher matcher;
    matcher._allOf = Normalize(indices);
    matcher.UpdateIndices();
    return matcher;
}

Matcher Matcher::AllOf(std::initializer_list<Matcher> matchers) {
    const std::vector<std::string>* names = nullptr;
    Matcher matcher = AllOf(Merge(matchers, &names));
    matcher._componentNames = names;
    return matcher;
}

Matcher Matcher::AnyOf(std::initializer_list<int> indices) { return AnyOf(std::vector<int>(indices)); }

Matcher Matcher::AnyOf(const std::vector<int>& indices) {
    Matcher matcher;
    matcher._anyOf = Normalize(indices);
    matcher.UpdateIndices();
    return matcher;
}

Matcher Matcher::AnyOf(std::initializer_list<Matcher> matchers) {
    const std::vector<std::string>* names = nullptr;
    Matcher matcher = AnyOf(Merge(matchers, &names));
    matcher._componentNames = names;
    return matcher;
}

Matcher Matcher::NoneOf(std::initializer_list<int> indices) const { return NoneOf(std::vector<int>(indices)); }

Matcher Matcher::NoneOf(const std::vector<int>& indices) const {
    Matcher matcher = *this;
    // Adds to the exclusions already there, so NoneOf({3}) followed by NoneOf({2}) excludes both 2
    // and 3.
    std::vector<int> none = _noneOf;
    none.insert(none.end(), indices.begin(), indices.end());
    matcher._noneOf = Normalize(std::move(none));
    matcher.UpdateIndices();
    return matcher;
}

Matcher Matcher::NoneOf(std::initializer_list<Matcher> matchers) const {
    const std::vector<std::string>* names = nullptr;
    Matcher matcher = NoneOf(Merge(matchers, &names));
    // Names this matcher already has win over those of the excluded matchers.
    if (matcher._componentNames == nullptr) matcher._componentNames = names;
    return matcher;
}

bool Matcher::Matches(const Entity& entity) const {
    for (int index : _allOf) {
        if (!entity.HasComponent(index)) return false;
    }
    // An empty any-of set sets no condition. Without the emptiness test, std::none_of would be
    // true for it and reject every entity.
    if (!_anyOf.empty() &&
        std::none_of(_anyOf.begin(), _anyOf.end(), [&](int index) { return entity.HasComponent(index); })) {
        return false;
    }
    for (int index : _noneOf) {
        if (entity.HasComponent(index)) return false;
    }
    return true;
}

std::string Matcher::ToString() const {
    auto list = [this](const char* label, const std::vector<int>& indices) {
        std::string text = std::string(label) + "(";
        for (size_t i = 0; i < indices.size(); ++i) {
            if (i != 0) text += ", ";
            // A negative index turns into a huge unsigned value, fails the bounds test and is
            // printed as a number.
            const auto index = static_cast<size_t>(indices[i]);
            text += _componentNames != nullptr && index < _componentNames->size() ? (*_componentNames)[index]
                                                                                   : std::to_string(indices[i]);
        }
        return text + ")";
    };
    std::string text;
    if (!_allOf.empty()) text += list("AllOf", _allOf);
    if (!_anyOf.empty()) text += (text.empty() ? "" : ".") + list("AnyOf", _anyOf);
    if (!_noneOf.empty()) text += (text.empty() ? "" : ".") + list("NoneOf", _noneOf);
    // A matcher with three empty sets accepts every entity and still prints as a readable term.
    return text.empty() ? "AllOf()" : text;
}

// Names don't count, and the combined list is left out because it follows from the three sets.
bool Matcher::operator==(const Matcher& other) const {
    return _allOf == other._allOf && _anyOf == other._anyOf && _noneOf == other._noneOf;
}

// Reads the same three sets as operator==, so equal matchers hash alike. For AllOf({4}) the value
// runs 17, 528, 16372, then 507534 and 15733557 for the two empty sets.
std::size_t Matcher::Hash() const {
    std::size_t hash = 17;
    auto mix = [&hash](const std::vector<int>& indices, std::size_t salt) {
        hash = hash * 31 + salt;
        for (int index : indices) hash = hash * 31 + static_cast<std::size_t>(index);
    };
    mix(_allOf, 1);
    mix(_anyOf, 2);
    mix(_noneOf, 3);
    return hash;
}

}  // namespace tindrel::ecs
