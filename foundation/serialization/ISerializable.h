#pragma once

namespace tindrel {

// A live object that gives its saved record. ISerializable<> without a record
// type is the plain marker of the two live records that have whole documents
// (the player profile and the settings).
template <class TState = void>
class ISerializable {
public:
    virtual ~ISerializable() = default;
    virtual TState Serialize() const = 0;
};

template <>
class ISerializable<void> {
public:
    virtual ~ISerializable() = default;
};

// A live object filled back from its saved record.
template <class TState>
class IDeserializable {
public:
    virtual ~IDeserializable() = default;
    virtual void Deserialize(const TState& state) = 0;
};

}  // namespace tindrel
