// The result type: success and failure, codes, the first failure of several steps, values.

#include <gtest/gtest.h>

#include <QStringList>

#include "base/status.h"

namespace tessaro {
namespace {

TEST(Status, SuccessAndFailureAreTold) {
    const Status fine;
    EXPECT_TRUE(fine.ok());
    EXPECT_TRUE(static_cast<bool>(fine));
    EXPECT_EQ(fine.code(), Status::kOk);
    EXPECT_TRUE(fine.reason().isEmpty());

    // Given words alone, failure() takes the general code kFailed; a more exact code is passed as
    // the second argument.
    const Status bad = Status::failure(QStringLiteral("disk full"));
    EXPECT_FALSE(bad.ok());
    EXPECT_EQ(bad.code(), Status::kFailed);
    EXPECT_EQ(bad.reason(), QStringLiteral("disk full"));
}

// A failure with no words is still a failure, and a failure can never be made with the
// success code.
TEST(Status, FailureNeverReadsAsSuccess) {
    EXPECT_FALSE(Status::failure(QString()).ok());
    EXPECT_FALSE(Status::failure(QStringLiteral("x"), Status::kOk).ok());
    // kOk passed to failure() is replaced by kFailed, while another code such as kRefused is kept
    // as given.
    EXPECT_EQ(Status::failure(QStringLiteral("x"), Status::kOk).code(), Status::kFailed);
    EXPECT_EQ(Status::failure(QStringLiteral("too big"), Status::kRefused).code(),
              Status::kRefused);
}

// One status gathers the outcome of several steps: a success is replaced by the first failure, and
// from then on neither a second failure nor a later success changes it.
TEST(Status, OrElseKeepsTheFirstFailure) {
    Status s;
    s.orElse(Status());
    EXPECT_TRUE(s.ok());
    s.orElse(Status::failure(QStringLiteral("first")));
    s.orElse(Status::failure(QStringLiteral("second")));
    s.orElse(Status());
    EXPECT_EQ(s.reason(), QStringLiteral("first"));
}

TEST(Result, HoldsAValueOrItsFailure) {
    Result<QStringList> made(QStringList{QStringLiteral("a"), QStringLiteral("b")});
    ASSERT_TRUE(made.ok());
    EXPECT_EQ(made->size(), 2);
    EXPECT_TRUE(made.status().ok());
    // Taking the value from an rvalue lets the list be moved out, so `made` is not read again
    // after this line.
    const QStringList taken = std::move(made).value();
    EXPECT_EQ(taken.join(u','), QStringLiteral("a,b"));

    const Result<int> failed(Status::failure(QStringLiteral("not a number"), Status::kRefused));
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.reason(), QStringLiteral("not a number"));
    EXPECT_EQ(failed.status().code(), Status::kRefused);
    // With no value held, valueOr gives back the fallback, here 7.
    EXPECT_EQ(failed.valueOr(7), 7);
}

// moveInto hands back the outcome as a Status and the value through its argument, so code and
// reason outlive the temporary Result.
TEST(Result, MovesItsValueIntoAVariableOnlyWhenItHasOne) {
    QStringList kept{QStringLiteral("old")};
    const Status fine = Result<QStringList>(QStringList{QStringLiteral("new")}).moveInto(kept);
    EXPECT_TRUE(fine.ok());
    EXPECT_EQ(kept, QStringList{QStringLiteral("new")});

    // `kept` holds "new" from the step above, so a failure that cleared or overwrote it would show
    // in the last check.
    const Status bad =
        Result<QStringList>(Status::failure(QStringLiteral("gone"), Status::kNotFound))
            .moveInto(kept);
    EXPECT_FALSE(bad.ok());
    EXPECT_EQ(bad.code(), Status::kNotFound);
    EXPECT_EQ(bad.reason(), QStringLiteral("gone"));
    EXPECT_EQ(kept, QStringList{QStringLiteral("new")})
        << "a failure leaves the variable as it was";
}

}  // namespace
}  // namespace tessaro
