/*
 * Pins the exact text of each exception type, then checks how argument errors store their parts
 * and which base types catch them. Rows hold small functions that throw, so one loop can cover
 * unrelated constructors.
 */
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tindrel::core;

TEST(Exceptions, MessagesAreThePlatformTexts) {
    struct Row {
        std::function<void()> Throw;
        std::string Expected;
    };
    // A parameter name is added as a suffix in the form (Parameter 'value'), and left out when
    // none was given. Argument order differs between types: ArgumentException takes the message
    // first, ArgumentOutOfRangeException the name first.
    const Row rows[] = {
        {[] { throw FormatException(); }, "Input string was not in a correct format."},
        {[] { throw OverflowException(); }, "Arithmetic operation resulted in an overflow."},
        {[] { throw DivideByZeroException(); }, "Attempted to divide by zero."},
        {[] { throw ArgumentException("Argument is infinity", "value"); }, "Argument is infinity (Parameter 'value')"},
        {[] { throw ArgumentException("no name"); }, "no name"},
        {[] { throw ArgumentNullException("info"); }, "Value cannot be null. (Parameter 'info')"},
        {[] { throw ArgumentOutOfRangeException("type"); },
         "Specified argument was out of the range of valid values. (Parameter 'type')"},
        {[] { throw ArgumentOutOfRangeException("state", "Unknown card state"); },
         "Unknown card state (Parameter 'state')"},
        {[] { throw InvalidOperationException(); }, "Operation is not valid due to the current state of the object."},
        {[] { throw CollectionModifiedException(); }, "Collection was modified; enumeration operation may not execute."},
        {[] { throw NoMatchingElementException(); }, "Sequence contains no matching element"},
        {[] { throw NotImplementedException(); }, "The method or operation is not implemented."},
        {[] { throw Exception("[HangarsManager] There is no hangar with such item!"); },
         "[HangarsManager] There is no hangar with such item!"},
    };
    for (const auto& row : rows) {
        try {
            row.Throw();
            // Reached only if the row's function returned, which would otherwise pass unnoticed.
            ADD_FAILURE() << "nothing thrown for " << row.Expected;
        } catch (const Exception& e) {
            // Catching by the common base means that a type outside the family escapes and fails
            // the test.
            EXPECT_EQ(std::string(e.what()), row.Expected);
        }
    }
}

TEST(Exceptions, ArgumentErrorsKeepMessageAndNameApart) {
    ArgumentOutOfRangeException e("sendType", "Unknown send type");
    // Message gives the text without the parameter suffix that what() adds.
    EXPECT_EQ(e.Message(), "Unknown send type");
    EXPECT_EQ(e.ParamName(), "sendType");
    // Callers that catch the family see every argument error.
    EXPECT_THROW(throw ArgumentNullException("info"), ArgumentException);
    // Handlers for invalid operations must also catch a collection changed during enumeration.
    EXPECT_THROW(throw CollectionModifiedException(), InvalidOperationException);
}
