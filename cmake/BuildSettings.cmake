# Values that a build may replace with -D. Saves and preferences written under one value cannot be read under another.
set(TUMBLEBORN_SAVE_KEY "q8vz3kmt0xyp6hrb4wce7fa1ngl5ud9io2b" CACHE STRING
    "Its first 16 bytes are the cipher key of the save files and the cloud copy")
set(TUMBLEBORN_PREFERENCE_KEY "r7Hn2cQx9LbV4kTz0mWe" CACHE STRING
    "20 letters and digits, mixed into every preference's integrity value")
set(TUMBLEBORN_PREFERENCE_KEYS "g5Yp1sKd;Zu83nRfa;b0XwJ6te;M4vhq9Lc;e2CiT7ok" CACHE STRING
    "Five keys of 8 letters and digits, of which each preference uses one")
set(TUMBLEBORN_RESET_PHRASE "Erase Each Record Of Saves" CACHE STRING
    "What the player types to confirm erasing a save")

string(LENGTH "${TUMBLEBORN_SAVE_KEY}" save_key_length)
if(save_key_length LESS 16)
    message(FATAL_ERROR "TUMBLEBORN_SAVE_KEY needs at least 16 bytes")
endif()
list(LENGTH TUMBLEBORN_PREFERENCE_KEYS preference_key_count)
if(NOT preference_key_count EQUAL 5)
    message(FATAL_ERROR "TUMBLEBORN_PREFERENCE_KEYS needs exactly five keys")
endif()

list(JOIN TUMBLEBORN_PREFERENCE_KEYS "\", \"" preference_keys)
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY)
