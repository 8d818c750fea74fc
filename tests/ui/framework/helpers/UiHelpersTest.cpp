/*
 * Checks two small helpers: the conversion of world points into the main canvas's space, and the
 * table of item tints with its failure on an unknown type.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Exceptions.h"
#include "platform/ui/scene/Node.h"
#include "tests/support/ui/StageRig.h"
#include "ui/framework/helpers/CanvasUtility.h"
#include "ui/framework/helpers/ItemTint.h"

namespace tindrel::testing {
namespace {

TEST(CanvasUtilityTest, WorldPointsComeOutInTheMainCanvasSpace) {
    StageRig rig;
    ui::Node& canvas = rig.Canvases->Canvas(static_cast<int>(ECanvasId::Ui));
    // Scale and rotation are both changed, so merely subtracting the canvas position would not
    // pass. The child at (30, -40) is stretched to (60, -80) and turned a quarter, and the
    // conversion has to undo both.
    canvas.Transform().LocalScale = {2.0f, 2.0f, 1.0f};
    canvas.Transform().Rotation = 90.0f;
    CanvasUtility utility(rig.Canvases);

    const ui::Vector3 origin = utility.WorldToCanvasPoint(canvas.WorldPosition());
    EXPECT_NEAR(origin.x, 0.0f, 1e-4f);
    EXPECT_NEAR(origin.y, 0.0f, 1e-4f);
    EXPECT_NEAR(origin.z, 0.0f, 1e-4f);

    // A child's world position reads back as its place in the canvas.
    ui::Node& child = canvas.AddChild("Child");
    child.SetLocalPosition({30.0f, -40.0f, 0.0f});
    const ui::Vector3 local = utility.WorldToCanvasPoint(child.WorldPosition());
    EXPECT_NEAR(local.x, 30.0f, 1e-3f);
    EXPECT_NEAR(local.y, -40.0f, 1e-3f);
}

TEST(ItemTintTest, TheTableAndItsFailure) {
    EXPECT_EQ(ItemTint::Get(TintType::Working), (Color32{55, 100, 150, 180}));
    EXPECT_EQ(ItemTint::Get(TintType::Default), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(ItemTint::Working(), ItemTint::Get(TintType::Working));
    EXPECT_EQ(ItemTint::Default(), ItemTint::Get(TintType::Default));
    // A try block is used because the message is checked as well as the type. It must carry the
    // number of the unknown value, here 7, and FAIL catches a lookup that returns normally.
    try {
        ItemTint::Get(static_cast<TintType>(7));
        FAIL() << "no failure";
    } catch (const core::KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "[ItemTint] There is no such tint type: 7");
    }
}

}  // namespace
}  // namespace tindrel::testing
