/*
 * Compares the text TypeName gives for six types with their bare names, without namespaces or
 * enclosing scopes.
 */
#include "platform/di/TypeName.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tindrel {
namespace Menu {
struct AuthorizationService {};
}  // namespace Menu
template <class T>
struct Holder {};
namespace {
struct Hidden {};
}  // namespace
}  // namespace tindrel

namespace tindrel::di {
namespace {

TEST(TypeNameTest, DropsEveryQualifier) {
    struct Local {};
    EXPECT_EQ(TypeName<Menu::AuthorizationService>(), "AuthorizationService");
    // Qualifiers inside template arguments go too: both the one before Holder and the
    // tindrel::Menu:: before its argument must disappear.
    EXPECT_EQ(TypeName<Holder<Menu::AuthorizationService>>(), "Holder<AuthorizationService>");
    EXPECT_EQ(TypeName<Hidden>(), "Hidden");
    EXPECT_EQ(TypeName<Local>(), "Local");
    EXPECT_EQ(TypeName<std::string>(), "string");
    EXPECT_EQ(TypeName<int>(), "int");
}

}  // namespace
}  // namespace tindrel::di
