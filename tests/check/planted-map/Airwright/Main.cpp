// The aircraft editor's entry.
int main(void)
{
    return 0;
}
