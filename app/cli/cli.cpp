#include "app/cli/cli.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace quillow::cli {
namespace {

// The subcommand the arguments chose, if any, so that its usage is the one shown.
const CLI::App& chosen(const CLI::App& app) {
  for (const CLI::App* sub : app.get_subcommands()) return *sub;
  return app;
}

}  // namespace

std::string usage(const CLI::App& app, const std::string& usageTail) {
  const CLI::App& shown = chosen(app);
  std::string text = shown.help();
  // A subcommand's usage line names the program before it.
  const std::string bare = "Usage: " + shown.get_name() + " ";
  if (&shown != &app && text.find(bare) != std::string::npos)
    text.replace(text.find(bare), bare.size(), "Usage: " + app.get_name() + " " + shown.get_name() + " ");
  if (&shown == &app && !usageTail.empty()) text += "\n" + usageTail;
  return text;
}

namespace {

// The first word that no option or argument took, named as a user wrote it.
std::string unexpected(const CLI::App& app) {
  std::vector<std::string> left = app.remaining();
  for (const CLI::App* sub : app.get_subcommands())
    for (const std::string& word : sub->remaining()) left.push_back(word);
  if (left.empty()) return {};
  const std::string& word = left.front();
  if (word.size() > 1 && word[0] == '-') return "unknown option '" + word.substr(0, word.find('=')) + "'";
  return "unexpected word '" + word + "'";
}

// CLI11's message, said the way the rest of the program speaks.
std::string plain(const CLI::ParseError& e) {
  std::string text = e.what();
  const std::size_t colon = text.find(": At Most 1 required but received");
  if (colon != std::string::npos) return text.substr(0, colon) + " may be given once";
  return text;
}

// The subcommands' names, "a, b or c".
std::string commandNames(const CLI::App& app) {
  std::vector<std::string> names;
  for (const CLI::App* sub : app.get_subcommands({})) names.push_back(sub->get_name());
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
  return text;
}

// A program of subcommands run without one, or with a word that names none.
std::string missingCommand(const CLI::App& app) {
  if (app.get_require_subcommand_min() == 0 || !app.get_subcommands().empty()) return {};
  for (const std::string& word : app.remaining())
    if (!word.empty() && word[0] != '-') return "unknown command '" + word + "'; the commands are " + commandNames(app);
  return "no command given; the commands are " + commandNames(app);
}

void allowExtras(CLI::App& app) {
  app.allow_extras();
  for (CLI::App* sub : app.get_subcommands({})) allowExtras(*sub);
}

}  // namespace

std::optional<int> parse(CLI::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                         const std::string& usageTail) {
  // Unknown words are collected and named after the parse, in the order given.
  allowExtras(app);
  // CLI11 takes the words last first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  std::string error;
  try {
    app.parse(reversed);
    error = unexpected(app);
  } catch (const CLI::CallForHelp&) {
    out << usage(app, usageTail);
    return kExitDone;
  } catch (const CLI::CallForAllHelp&) {
    out << usage(app, usageTail);
    return kExitDone;
  } catch (const CLI::ParseError& e) {
    error = missingCommand(app);
    if (error.empty()) error = plain(e);
  }
  if (error.empty()) return std::nullopt;
  return usageError(err, app, error);
}

int usageError(std::ostream& err, const CLI::App& app, const std::string& text) {
  const CLI::App& shown = chosen(app);
  const std::string command = &shown == &app ? app.get_name() : app.get_name() + " " + shown.get_name();
  err << app.get_name() << ": " << text << "\n"
      << "Run '" << command << " --help' for " << (&shown == &app ? "the usage" : "its usage") << ".\n";
  return kExitUsage;
}

int fail(std::ostream& err, const CLI::App& app, const std::string& text) {
  err << app.get_name() << ": " << text << "\n";
  return kExitRuntime;
}

}  // namespace quillow::cli
