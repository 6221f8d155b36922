# The services tests run a real HTTP server on 127.0.0.1 with cpp-httplib, which Debian ships as a
# compiled library. game_tests is made in tests/, so the link is added once the whole project is
# read. Included from tests/CMakeLists.txt.
function(kb_services_link_test_libraries)
  if(TARGET game_tests AND TARGET PkgConfig::HTTPLIB)
    target_link_libraries(game_tests PRIVATE PkgConfig::HTTPLIB)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL kb_services_link_test_libraries)
