# The Debian packages the scripts install, sourced by run.sh and test.sh.
# To build and start the window:
window_packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools fonts-liberation)
# Added for the tests:
test_packages=("${window_packages[@]}" libgtest-dev)
