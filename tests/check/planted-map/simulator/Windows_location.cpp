// The location window: a local of the same name as the build-up's contact.
void location_window(void)
{
    int option = 0;
    int* const contact[1] = {&option};
    *contact[0] = 1;
}
