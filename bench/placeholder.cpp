// An empty program that does nothing and exits with zero.
int main() {}
