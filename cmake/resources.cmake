# The binary finds its resources beside itself: `resources` links to the source tree's folder, and
# `generated` holds what the tools make from it. A tool adds its target to `generated_resources`.

set(PINLOOP_GENERATED_RESOURCES ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${PINLOOP_GENERATED_RESOURCES})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/resources ${PROJECT_BINARY_DIR}/resources SYMBOLIC)
add_custom_target(generated_resources ALL)
