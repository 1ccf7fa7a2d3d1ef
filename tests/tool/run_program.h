#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace lp::test {

struct ProgramResult {
  int exit_code = -1;
  std::string out;
  std::string err;
};

inline std::string read_whole_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Where a program runs: in `directory` when one is given, with PATH set to
// `path_variable` when one is given; otherwise as the test runs.
struct ProgramPlace {
  std::filesystem::path directory;
  std::optional<std::string> path_variable;
};

// The environment of a program: the test's, with PATH replaced if asked.
inline std::vector<std::string> program_environment(const ProgramPlace& place) {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (place.path_variable && std::string(*variable).rfind("PATH=", 0) == 0) continue;
    environment.emplace_back(*variable);
  }
  if (place.path_variable) environment.push_back("PATH=" + *place.path_variable);
  return environment;
}

// Runs a program from an argument list (no shell), with stdout and stderr
// caught in files under `scratch` and stdin from `input` when one is given.
inline ProgramResult run_program(const std::vector<std::string>& args,
                                 const std::filesystem::path& scratch,
                                 const ProgramPlace& place = {},
                                 const std::filesystem::path& input = {}) {
  std::filesystem::path out_file = scratch / "stdout.txt";
  std::filesystem::path err_file = scratch / "stderr.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!place.directory.empty())
    posix_spawn_file_actions_addchdir_np(&actions, place.directory.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  if (!input.empty()) posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  std::vector<std::string> environment = program_environment(place);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  ProgramResult result;
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  result.out = read_whole_file(out_file);
  result.err = read_whole_file(err_file);
  return result;
}

}  // namespace lp::test
