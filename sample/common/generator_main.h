#pragma once

#include <exception>
#include <filesystem>
#include <iostream>

namespace sample {

// The command line that both generators share: the folder of texts, then the folder to fill.
inline int RunGenerator(int argc, char** argv,
                        void (*generate)(const std::filesystem::path& data,
                                         const std::filesystem::path& out)) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " DATA_DIR OUTPUT_DIR\n";
    return 2;
  }
  try {
    generate(argv[1], argv[2]);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << argv[0] << ": error: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace sample
