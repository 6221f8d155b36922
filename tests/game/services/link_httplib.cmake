# The services tests and the app's bad-server tests run a real HTTP server on 127.0.0.1 with
# cpp-httplib, which Debian ships as a compiled library. The test binaries are made in tests/, so
# the link is added once the whole project is read. Included from tests/CMakeLists.txt.
function(kb_services_link_test_libraries)
  foreach(binary game_tests app_tests)
    if(TARGET ${binary} AND TARGET PkgConfig::HTTPLIB)
      target_link_libraries(${binary} PRIVATE PkgConfig::HTTPLIB)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL kb_services_link_test_libraries)
