#pragma once

#include <concepts>
#include <string_view>

namespace tindrel {

// A content table's export name, the name its data asset and downloaded config
// go by. A table carries it as a static member:
//     static constexpr ExportBaseAttribute Export{"skills_config"};
struct ExportBaseAttribute {
    std::string_view TableName;
};

template <class T>
concept ExportedTable = requires {
    { T::Export.TableName } -> std::convertible_to<std::string_view>;
};

template <ExportedTable T>
constexpr std::string_view TableNameOf() {
    return T::Export.TableName;
}

}  // namespace tindrel
