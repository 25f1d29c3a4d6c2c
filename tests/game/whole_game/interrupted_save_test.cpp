// The kernel itself fails one step of a save, or kills the process there, so the code under test
// needs no seam for it.

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/files.h"
#include "engine/scene/scene.h"
#include "game/game_fixture.h"
#include "game/model/stored_file.h"
#include "game/model/test_bootstrap.h"
#include "utilities/bw_file.h"

namespace morvaine::test {
namespace {

/// From now on, the given system calls of this process have the given seccomp outcome.
void Intercept(const std::vector<long>& calls, uint32_t outcome) {
  // The sanitizers find out whether memory is readable by writing a little of it to a pipe.
  constexpr uint32_t kProbeBytes = 16;
  // Loads the number of the system call, which the comparisons below test.
  const sock_filter loadCall = BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr));
  // Jump counts are relative. A call other than write skips three instructions to the second load.
  // A write loads its length instead: up to 16 bytes is allowed at once, more jumps over that
  // return. The number is then loaded again, because the length has replaced it.
  std::vector<sock_filter> filter{
      loadCall,
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_write, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
      BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, kProbeBytes, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      loadCall};
  // Two instructions per call: a match falls through to the outcome, anything else skips it and
  // tries the next pair.
  for (const long call : calls) {
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(call), 0, 1));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, outcome));
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  // Without this flag an unprivileged process may not install a filter. A filter cannot be removed
  // again, so Intercept belongs in a forked child and not in the test process.
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
    std::abort();
  }
}

// The library may rename through any of these calls, and not every architecture has the plain one.
const std::vector<long> kRename = {
#ifdef SYS_rename
    SYS_rename,
#endif
    SYS_renameat, SYS_renameat2};

// Lowers the hard limit too, which an unprivileged process cannot raise again; this also belongs
// in a child.
void Limit(int resource, rlim_t value) {
  const rlimit limit{value, value};
  setrlimit(resource, &limit);
}

class InterruptedSave : public GameTest {
 protected:
  static constexpr int kOldCash = 11;
  static constexpr int kNewCash = 22;

  /// Saves new cash in a copy of this process, after `sabotage`. Returns the copy's wait status; it
  /// exits with the number of errors that it logged.
  static int SaveInAnotherProcess(const std::function<void()>& sabotage) {
    const pid_t child = fork();
    if (child == 0) {
      // Some children are meant to be killed and should leave no core file.
      Limit(RLIMIT_CORE, 0);
      Progression().playerCash = kNewCash;
      // Comes after the new cash is set and right before the save, so that it disturbs as little
      // else as possible.
      sabotage();
      Locator().SaveAll();
      // Unlike exit, _exit runs no exit handlers or static destructors, which belong to the
      // parent's test run.
      _exit(static_cast<int>(TakeErrors().size()));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }

  /// Launches again without the save that quitting would make.
  int CashAtNextLaunch() {
    // Drops the state in memory, so the cash returned can only come from the file.
    Scene::Get().Clear();
    BuildGameScene();
    return Progression().playerCash;
  }

  void SetUp() override {
    LaunchAtHome();
    Progression().playerCash = kOldCash;
    Locator().SaveAll();
  }
};

TEST_F(InterruptedSave, AFailedStepIsReportedAndLeavesTheOldSave) {
  const struct {
    const char* step;
    std::function<void()> sabotage;
  } cases[] = {{"create", [] { Intercept({SYS_openat}, SECCOMP_RET_ERRNO | EROFS); }},
               {"write", [] { Intercept({SYS_write}, SECCOMP_RET_ERRNO | EIO); }},
               {"full disk, part of the way",
                [] { std::signal(SIGXFSZ, SIG_IGN), Limit(RLIMIT_FSIZE, 10); }},
               {"sync", [] { Intercept({SYS_fsync}, SECCOMP_RET_ERRNO | ENOSPC); }},
               {"rename", [] { Intercept(kRename, SECCOMP_RET_ERRNO | EACCES); }}};
  // Each failed save logs three errors, which the child returns as its exit code. For the full
  // disk the size signal is ignored, so the write fails beyond 10 bytes instead of killing the
  // process.
  for (const auto& c : cases) {
    EXPECT_TRUE(testing::ExitedWithCode(3)(SaveInAnotherProcess(c.sabotage))) << c.step;
    EXPECT_EQ(CashAtNextLaunch(), kOldCash) << c.step;
  }
}

TEST_F(InterruptedSave, AKilledProcessLeavesTheOldSaveOrTheNewOne) {
  const struct {
    const char* step;
    std::function<void()> sabotage;
    int cash;
  } cases[] = {{"write", [] { Intercept({SYS_write}, SECCOMP_RET_KILL_PROCESS); }, kOldCash},
               {"part of the way", [] { Limit(RLIMIT_FSIZE, 10); }, kOldCash},
               {"sync", [] { Intercept({SYS_fsync}, SECCOMP_RET_KILL_PROCESS); }, kOldCash},
               {"rename", [] { Intercept(kRename, SECCOMP_RET_KILL_PROCESS); }, kOldCash},
               {"exit", [] { Intercept({SYS_exit_group}, SECCOMP_RET_KILL_PROCESS); }, kNewCash}};
  // Here the size signal keeps its default and kills. Death at the rename still leaves the old
  // file under its name, while death at exit comes after the finished save. That case stays last
  // because it puts 22 on disk for good.
  for (const auto& c : cases) {
    EXPECT_TRUE(WIFSIGNALED(SaveInAnotherProcess(c.sabotage))) << c.step;
    EXPECT_EQ(CashAtNextLaunch(), c.cash) << c.step;
  }
}

TEST_F(InterruptedSave, AReadThatKeepsFailingLeavesTheSaveAloneAndSaysSo) {
  const Files::Path save = BwFile::Load::PersistentPath(
      TestBootstrap::PRSST_FOLDER, TestBootstrap::SAVE_GAME_SUBFOLDER, BwFile::textFileType);
  const std::string before = Files::Read(save).value_or("missing");
  const pid_t child = fork();
  if (child == 0) {
    Limit(RLIMIT_CORE, 0);
    // Opening still works and only reading fails, so the file is known to exist but its content is
    // not.
    Intercept({SYS_read}, SECCOMP_RET_ERRNO | EIO);
    const bool read = StoredFile::Read(TestBootstrap::SAVE_GAME_SUBFOLDER, [](auto) {});
    // This write must be refused: going ahead would replace a save that could not be read. The
    // refusal adds the second of the two expected errors.
    StoredFile::Write(TestBootstrap::SAVE_GAME_SUBFOLDER, "{}");
    const auto errors = TakeErrors();
    const bool said = errors.size() == 2 && errors[0].find("left as it is") != std::string::npos;
    _exit(!read && said ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(testing::ExitedWithCode(0)(status));
  EXPECT_EQ(Files::Read(save).value_or("missing"), before);
  // Otherwise a file absent both times would pass as unchanged.
  EXPECT_NE(before, "missing");
  for (const auto& entry : std::filesystem::directory_iterator(save.parent_path())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("SaveGame.bad")) << "set aside";
  }
  EXPECT_EQ(CashAtNextLaunch(), kOldCash);
}

}  // namespace
}  // namespace morvaine::test
