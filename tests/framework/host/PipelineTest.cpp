/*
 * Runs small scripted pipelines and checks which tasks execute, the final status and the errors
 * collected. Each step appends its letter to a string context, so the text after a run lists the
 * executed tasks in order. A table covers failures and cancels; the other tests cover repeated
 * runs, preparation errors, pipelines from one builder and the executor's queue. Frames advance
 * only through `RunFrames`, so a step that waits a frame stays unfinished until the test moves on.
 */
#include "foundation/FoundationTest.h"
#include "framework/host/pipeline/PipelineBuilder.h"

namespace Inkvale::Framework {

namespace {

using enum PipelineTaskRunCase;
using testing::ElementsAre;

/// Adds its letter to the context and then does what its kind says: 'f' throws at once, 'l' throws a frame later,
/// 'r' reports a failure, 'x' reports a cancel, 'c' cancels the pipeline, 'w' finishes a frame later and 'p' throws in
/// `Prepare`.
struct Step final : IPipelineTask<std::string> {
    // The default kind matches none of the checks, so such a step succeeds at once.
    Step(char letter, PipelineTaskRunCase runCase, char kind = ' ') : letter(letter), runCase(runCase), kind(kind) {}

    PipelineTaskRunCase RunCase() const override { return runCase; }
    PipelineTaskStatus Status() const override { return {}; }
    void Prepare(PipelineBase&) override {
        if (kind == 'p') throw std::domain_error("unprepared");
    }
    Future<PipelineTaskStatus> ExecuteAsync(PipelineBase& pipeline, std::string& text) override {
        // The letter goes in before anything can fail, so a step that throws or cancels still
        // counts as having run.
        text += letter;
        // This leaves `ExecuteAsync` before any future exists, whereas the throw in `Finish`
        // travels inside the future. The pipeline has to handle both. With a `co_await` in this
        // method, the two cases would become one.
        if (kind == 'f') throw std::domain_error(fmt::format("task {}", letter));
        // The step still returns Succeeded afterwards, so a Canceled status comes from this call
        // and not from the task's result.
        if (kind == 'c') pipeline.Cancel();
        return Finish(kind, letter);
    }

    // The arguments are taken by value, so the coroutine keeps its own copies and does not need
    // the step while it waits.
    static Future<PipelineTaskStatus> Finish(char kind, char letter) {
        if (kind == 'w' || kind == 'l') co_await Delay(1);
        if (kind == 'l') throw std::domain_error(fmt::format("task {}", letter));
        if (kind == 'x') co_return PipelineTaskStatus::Canceled;
        co_return kind == 'r' ? PipelineTaskStatus::Failed : PipelineTaskStatus::Succeeded;
    }

    char letter;
    PipelineTaskRunCase runCase;
    char kind;
};

// `ran` is the expected context and also labels a failed check. `errors` counts exceptions only,
// so a reported failure adds none.
struct Row {
    std::vector<Step> steps;
    std::string ran;
    PipelineStatus status;
    int errors;
};

class PipelineTest : public FoundationTest {
protected:
    static std::shared_ptr<Pipeline<std::string>> Build(const std::vector<Step>& steps) {
        PipelineBuilder<std::string> builder;
        // Each step is copied to the heap, which leaves the table untouched.
        for (const Step& step : steps) builder.AddTask(std::make_shared<Step>(step));
        return builder.Build();
    }
};

TEST_F(PipelineTest, AfterAFailureOrACancelOnlyTasksThatAskForItRun) {
    // In the first row 'a' throws, 'b' is skipped and 'c' runs: "ac". `OnFailure` widens when a
    // task runs and does not restrict it: in the third and fifth rows such a task runs although
    // nothing has failed. In the fourth row 'a' cancels and 'b' then throws; `OnCancel` alone no
    // longer suffices, so 'c' is skipped, while 'd', which asks for both, runs. The status stays
    // Canceled.
    const std::vector<Row> rows{
        {{{'a', Always, 'f'}, {'b', None}, {'c', OnFailure}}, "ac", PipelineStatus::Failed, 1},
        // A result of Failed counts as a failure, though nothing was thrown.
        {{{'a', None, 'r'}, {'b', OnSuccess}, {'c', OnFailure | OnCancel}}, "ac", PipelineStatus::Failed, 0},
        {{{'a', OnFailure}, {'b', None, 'c'}, {'c', OnSuccess}, {'d', OnCancel}}, "abd", PipelineStatus::Canceled, 0},
        {{{'a', None, 'c'}, {'b', OnCancel, 'l'}, {'c', OnCancel}, {'d', OnFailure | OnCancel}},
         "abd",
         PipelineStatus::Canceled,
         1},
        {{{'a', None}, {'b', OnFailure}}, "ab", PipelineStatus::Succeeded, 0},
        // A task that reports a cancel does not cancel the pipeline.
        {{{'a', None, 'x'}, {'b', None}}, "ab", PipelineStatus::Succeeded, 0},
    };
    for (const Row& row : rows) {
        const auto pipeline = Build(row.steps);
        const Future<PipelineStatus> run = pipeline->ExecuteAsync();
        RunFrames(5);
        EXPECT_EQ(run.Get(), row.status) << row.ran;
        EXPECT_EQ(pipeline->Context(), row.ran);
        EXPECT_EQ(pipeline->Status(), row.status);
        EXPECT_TRUE(pipeline->IsCompleted());
        EXPECT_EQ(pipeline->Exceptions().innerExceptions.size(), static_cast<std::size_t>(row.errors)) << row.ran;
    }
    // Only the first row throws "task a" and only the fourth throws "task b", so each error is
    // logged exactly once.
    EXPECT_EQ(TimesLogged("task a"), 1);
    EXPECT_EQ(TimesLogged("task b"), 1);
}

TEST_F(PipelineTest, APipelineRunsOnceAndAPreparationErrorFailsIt) {
    const auto done = Build({{'a', None}});
    done->ExecuteAsync().Get();
    try {
        done->ExecuteAsync().Get();
        ADD_FAILURE() << "a pipeline ran twice";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "The pipeline is already awaiting execution.");
    }
    try {
        // Having run counts as being taken, so the executor refuses the pipeline too.
        PipelineExecutor::Instance().Add(done);
        ADD_FAILURE() << "a finished pipeline was queued";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "The pipeline is already added to another pipeline executor");
    }

    const auto unprepared = Build({{'a', None}, {'b', None, 'p'}});
    // An error in `Prepare` comes out of `Get`, unlike an error thrown by a task, which only shows
    // in the status and the collected exceptions.
    EXPECT_THROW(unprepared->ExecuteAsync().Get(), std::domain_error);
    EXPECT_EQ(unprepared->Status(), PipelineStatus::Failed);
    // 'a' comes first and has no fault, yet it never ran: every task is prepared before the first
    // one executes.
    EXPECT_EQ(unprepared->Context(), "");
    EXPECT_EQ(unprepared->Exceptions().innerExceptions.size(), 1u);
    EXPECT_EQ(TimesLogged("unprepared"), 1);
}

TEST_F(PipelineTest, PipelinesOfOneBuilderShareItsQueue) {
    PipelineBuilder<std::string> builder;
    builder.AddTask(std::make_shared<Step>('a', None));
    const auto first = builder.Build();
    const auto second = builder.Build();
    first->ExecuteAsync().Get();
    EXPECT_EQ(second->ExecuteAsync().Get(), PipelineStatus::Succeeded);
    // The first run must not use up the builder's tasks. The text is "a" and not "aa" because each
    // pipeline has its own context here.
    EXPECT_EQ(second->Context(), "a");
}

TEST_F(PipelineTest, AnExecutorRunsOnePipelineAtATimeInTheOrderSubmitted) {
    // Both pipelines write to this one string, which makes the order across them visible.
    const auto text = std::make_shared<std::string>();
    const auto submit = [&](std::vector<Step> steps) {
        PipelineBuilder<std::string> builder(text);
        for (const Step& step : steps) builder.AddTask(std::make_shared<Step>(step));
        return builder.BuildAndSubmit();
    };
    const auto first = submit({{'a', None, 'w'}, {'b', None, 'l'}});
    const auto second = submit({{'c', None, 'w'}});
    // The first pipeline is still waiting for a frame in 'a', so the second has not started.
    EXPECT_EQ(second->Status(), PipelineStatus::WaitingToRun);
    EXPECT_TRUE(PipelineExecutor::Instance().IsRunning());
    RunFrames(10);
    // The error in 'b' fails its own pipeline but does not stop the executor from going on to 'c'.
    EXPECT_EQ(*text, "abc");
    EXPECT_EQ(first->Status(), PipelineStatus::Failed);
    EXPECT_EQ(second->Status(), PipelineStatus::Succeeded);
    EXPECT_FALSE(PipelineExecutor::Instance().IsRunning());
    // One start and one finish cover both pipelines, as the executor stays running until its queue
    // is empty.
    EXPECT_EQ(TimesLogged("Executor: Started."), 1);
    EXPECT_EQ(TimesLogged("Executor: Finished."), 1);
}

}  // namespace

}  // namespace Inkvale::Framework
