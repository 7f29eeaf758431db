# EAS_SANITIZE=address builds with AddressSanitizer and UndefinedBehaviorSanitizer;
# EAS_SANITIZE=thread builds with ThreadSanitizer.
if(EAS_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(EAS_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT EAS_SANITIZE STREQUAL "")
  message(FATAL_ERROR "EAS_SANITIZE must be empty, address or thread")
endif()
